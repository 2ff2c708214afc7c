# Copies the typefaces that content/fonts.yaml names from the system's font packages to the cooked folder.
foreach(font Vollkorn-Black.ttf RobotoCondensed-Bold.ttf)
    find_file(${font}_path ${font} REQUIRED
        PATHS /usr/share/fonts/truetype/vollkorn /usr/share/fonts/truetype/roboto/unhinted)
    set(copy ${PROJECT_BINARY_DIR}/cooked/fonts/${font})
    add_custom_command(OUTPUT ${copy} DEPENDS ${${font}_path} COMMAND ${CMAKE_COMMAND} -E copy ${${font}_path} ${copy})
    list(APPEND copied_fonts ${copy})
endforeach()
add_custom_target(fonts DEPENDS ${copied_fonts})
add_dependencies(engine fonts)
