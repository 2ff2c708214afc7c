# Everything here is installed by scripts/setup. glm, date, stb, CLI11 and nlohmann-json are headers only.
find_package(PkgConfig REQUIRED)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET sdl2 glesv2 openal libcurl)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET fmt yaml-cpp tbb freetype2 harfbuzz stb libzstd)
pkg_check_modules(test_libraries REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED)
