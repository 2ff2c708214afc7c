/*
 * Draws small scenes off screen and checks the colours at chosen points, often with the number of
 * draw calls. Show builds the scene and its camera, Photograph renders a frame into Picture, and
 * ColorsAt turns points into letters, with a dot for the dark background and a question mark for a
 * colour in between. Many tests also write shaders and renderer data first, because Show loads
 * what its camera names. The draw counts matter as much as the colours: they show which passes,
 * images and glyphs were joined, while the colours show that joining them left the picture right.
 */
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/render/debug_lines.h"
#include "engine/render/display.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/picture_test.h"

#include <regex>

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Frame = PictureTest;

// Makes the four corners in order round the box: {10, 0, 10, 10} gives (10, 0), (20, 0), (20, 10)
// and (10, 10). The corners share one texture coordinate, so a whole box shows a single texel. The
// page tells whether that is read from an image, from a glyph or not at all.
std::vector<Vertex> Box(Rect area, Color tint, float page = Vertex::Plain, Vec2 uv = {}, Vec4 data = {}) {
    std::vector<Vertex> vertices;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({{area.Min() + area.Size() * corner, 0}, uv, page, tint, corner, data});
    return vertices;
}

TEST_F(Frame, CamerasDrawWhereTheySayThatPointsLie) {
    Show("  A: {position: [6, 3, 4], scale: 0.6, components: [SpriteRenderer: {sprite: test/white}]}");
    auto& camera = Find<Camera>("Camera");
    camera.GetTransform().SetPosition({5, 1, -4});
    camera.GetTransform().SetAngle(0.7f);
    // A window that is not square makes a mix-up of width and height show.
    Screen::SetWindowSize({160, 100});
    const Vec3 place(6, 3, 4);
    for (const bool orthographic : {true, false}) {
        camera.SetOrthographic(orthographic);
        const Vec3 onScreen = camera.WorldToScreenPoint(place);
        Photograph();
        EXPECT_EQ(Picture.At(Vec2(onScreen)), Pixel(255));
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), place), 1e-4);
        // The cross product vanishes only when the ray's line runs through the place, wherever on
        // that line the ray begins.
        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_LT(glm::length(glm::cross(place - ray.Origin, ray.Direction)), 1e-3);
    }
}

TEST_F(Frame, ANegativeNearPlaneShowsWhatIsBehindTheCamera) {
    Show("  A: {position: [0, 0, -30], components: [SpriteRenderer: {sprite: test/white}]}", "{near: -50}");
    Photograph();
    EXPECT_EQ(ColorsAt({{0, 0}}), "W");
    // The same sprite must vanish once the near plane is in front of the camera again, so it was
    // the negative plane that showed it.
    Find<Camera>("Camera").SetClipPlanes(0.3f, 100);
    Photograph();
    EXPECT_EQ(ColorsAt({{0, 0}}), ".");
}

TEST_F(Frame, ACameraDrawsIntoATextureWithoutSeeingThatTexture) {
    ExtraContent.Write("shaders/capture.glsl",
                       "uniform sampler2D _MainTex;\nvec4 Shade() { return texture(_MainTex, vLocal) * vTint; }");
    Show(R"(
  Eye: {position: [-3, 0], components: [Camera: {orthographicSize: 1}]}
  Model: {position: [-3, 0], scale: 2, components: [SpriteRenderer: {sprite: test/corners}]}
  Lens: {position: [0, 0, -1], scale: 10, components: [SpriteRenderer: {sprite: test/white, material: {shader: capture}}]})");
    // The lens is ten units wide about the origin and so lies across the eye's view, from -4 to
    // -2. The eye has to leave it out, since a texture cannot be read while it is being drawn
    // into.
    const auto texture = std::make_shared<RenderTexture>(Vec2i(32));
    auto& eye = Find<Camera>("Eye");
    eye.SetTargetTexture(texture);
    Find<SpriteRenderer>("Lens").OwnMaterial().SetTexture("_MainTex", texture);
    const auto look = [&] {
        Photograph();
        return ColorsAt({{-2, 2}, {2, 2}, {-2, -2}});
    };
    EXPECT_EQ(look(), "RGB");

    // A disabled camera no longer draws by itself, so the texture keeps its last picture though
    // the model has been flipped. The explicit Render then brings the flip, in the resized texture
    // that the lens's material still holds.
    eye.SetEnabled(false);
    Find<SpriteRenderer>("Model").SetFlipX(true);
    EXPECT_EQ(look(), "RGB");
    texture->Resize({64, 64});
    eye.Render();
    EXPECT_EQ(look(), "GRW");
}

TEST_F(Frame, PassesRunInOrderBetweenTheWorldAndTheOverlay) {
    // The swizzle hands each channel on to the next, so red becomes green, green becomes blue and
    // blue becomes red. Because of this the result depends on the order of the passes.
    ExtraContent.Write("shaders/shift.glsl",
                       "uniform sampler2D _MainTex; vec4 Shade() { return texture(_MainTex, vLocal).brga; }");
    WriteContent("passes", R"(
type: ForwardRendererData
features:
  - {name: First, material: {shader: shift}}
  - {name: Light, material: {additive: true, values: {_Color: "#ff0000"}}, minQuality: 0}
  - {name: Second, material: {shader: shift}}
  - {name: Third, material: {shader: black_white, values: {_Power: 1}}})");
    Show("  A: {position: [0, 2], components: [SpriteRenderer: {sprite: test/white, color: '#ff0000'}]}",
         "{renderer: passes}");
    Display::DrawingOverlay().Subscribe(this,
                                        [](DrawList& list) { list.AddQuads({}, {}, Box({0, 0, 9, 9}, {0, 0, 1})); });
    // Features start inactive and stay on once named, so each call adds one to those before. The
    // letters are the sprite, the empty world and the overlay's corner, followed by the draw
    // calls.
    const auto with = [&](std::string_view name) {
        if (!name.empty()) Content::Load<ForwardRendererData>("passes")->FindFeature(name)->Active = true;
        Photograph();
        return ColorsAt({{0, 2}, {0, -2}, {-4.5f, -4.5f}}) + ToText(Display::DrawCalls());
    };
    EXPECT_EQ(with(""), "R.B2");
    EXPECT_EQ(with("First"), "G.B3");
    // The red light is added after the first shift, making the green sprite yellow and the
    // background red. The second shift then turns these to cyan and green. The overlay stays blue
    // throughout, as it is drawn after the passes.
    EXPECT_EQ(with("Light"), "YRB4");
    EXPECT_EQ(with("Second"), "CGB5");
    EXPECT_EQ(with("Third"), "CGB5") << "the second and third both read the picture, and are drawn as one";
    Display::SetQualityLevel(0);
    // At the lowest quality only Light runs, the one feature that asks for no more: the sprite
    // stays red, the background turns red, and the calls are the world, the light and the overlay.
    EXPECT_EQ(with(""), "RRB3");
    Display::SetQualityLevel(1);
    Display::SetShowsWorld(false);
    EXPECT_EQ(with(""), "GGB4") << "the passes over the background alone";
}

TEST_F(Frame, PassesAfterOneThatReadsThePictureAreDrawnWithItUnlessThatReadsItTooOften) {
    // Both have an _Amount of their own. Mirrored and then shifted by half the screen, the top shows only the right
    // side's green; shifted and then mirrored, only the left's red. With each other's amounts, both show. A veil laid
    // over the right half between a shift and a mirror shows on the left.
    ExtraContent.Write("shaders/shift.glsl", R"(uniform sampler2D _MainTex; uniform float _Amount;
vec4 Shade() { return texture(_MainTex, vLocal + vec2(_Amount, 0.0)); })");
    ExtraContent.Write("shaders/mirror.glsl", R"(uniform sampler2D _MainTex; uniform float _Amount;
vec4 Shade() { return texture(_MainTex, vec2(mix(vLocal.x, 1.0 - vLocal.x, _Amount), vLocal.y)); })");
    ExtraContent.Write("shaders/twice.glsl", R"(uniform sampler2D _MainTex;
vec4 Shade() { return 0.5 * (texture(_MainTex, vLocal) + texture(_MainTex, vLocal)); })");
    ExtraContent.Write("shaders/veil.glsl", "vec4 Shade() { return vTint * step(0.5, vLocal.x); }");
    WriteContent("looks", R"(
shift: {type: Material, shader: shift, values: {_Amount: -0.5}}
mirror: {type: Material, shader: mirror, values: {_Amount: 1}}
twice: {type: Material, shader: twice}
veil: {type: Material, shader: veil, values: {_Color: "#0000ff"}})");
    // A feature's name is its place in this list, because the same look appears several times and
    // could not be told apart by its own name.
    const std::string_view passes[] = {"mirror", "shift", "mirror", "twice", "twice",
                                       "shift",  "twice", "veil",   "mirror"};
    std::string features;
    for (std::size_t place = 0; place < std::size(passes); ++place)
        features += Format("  - {{name: {0}, material: looks/{1}}}\n", place, passes[place]);
    WriteContent("passes", "type: ForwardRendererData\nfeatures:\n" + features);
    Show("  A: {scale: 10, components: [SpriteRenderer: {sprite: test/corners}]}", "{renderer: passes}");
    auto& data = *Content::Load<ForwardRendererData>("passes");

    struct Case {
        std::vector<int> Active;
        std::string_view TopLeftTopRightAndCalls;
    };
    // Two calls are the world and one joined chain. Reading the picture twice on top of a pass
    // that already does so would multiply the reads, so a second "twice" gets a call of its own,
    // even with a shift between them. In the last case the shift makes the top red, the veil turns
    // its right half blue, and the mirror brings the blue to the left.
    for (const Case& chain : {Case{{0, 1}, "GG2"}, Case{{1, 2}, "RR2"}, Case{{3, 4}, "RG3"}, Case{{3, 5, 6}, "RR3"},
                              Case{{1, 7, 8}, "BR2"}}) {
        for (RendererFeature& feature : data.Features)
            feature.Active = std::ranges::count(chain.Active, std::stoi(feature.Name)) > 0;
        Photograph();
        EXPECT_EQ(ColorsAt({{-4, 4}, {4, 4}}) + ToText(Display::DrawCalls()), chain.TopLeftTopRightAndCalls)
            << chain.Active.front() << " to " << chain.Active.back();
    }
}

TEST_F(Frame, TheRunsLensColourSplitGloomAndWoundsAreOneDraw) {
    // With an empty world nothing but the passes is drawn, so a count of 1 means that all the
    // active ones were joined.
    Show("", "{renderer: presentation/camera/passes}");
    auto& passes = *Content::Load<ForwardRendererData>("presentation/camera/passes");
    passes.FindFeature("ChromaticAberrationUrpPass")->Active = true;
    passes.FindFeature("ChromaticAberrationUrpPass")->Look->SetFloat("_Distortion", -0.3f);
    passes.FindFeature("Wounds")->Look->SetFloat("_VignettePower", 1);
    Photograph();
    EXPECT_EQ(Display::DrawCalls(), 1);
}

// The drain and the lens, or these and the mirage, as one bend work out where they read once a pixel for the colour
// split, which reads beside that. The same split, with its reads written so that they call the bends whole, shows the
// exact picture: even at the sharp edges of a frame, where red and blue part the most, the two agree within a level or
// two, a few more for the mirage's tighter waves, and in few places.
TEST_F(Frame, TheColourSplitReadsWhereTheBendsBeforeItWouldHave) {
    std::string whole = Material::ShaderSource("chromatic_aberration");
    // The factor of 1.0 moves no read; it only changes the text of the coordinates, so that these
    // reads are no longer taken for the plain form.
    whole = std::regex_replace(whole, std::regex(R"(texture\(_MainTex, )"), "texture(_MainTex, 1.0 * ");
    ExtraContent.Write("shaders/split_whole.glsl", whole);
    WriteContent("passes", R"(
type: ForwardRendererData
features:
  - {name: Drain, active: true, material: {shader: pull_twist, values: {_Pull: 0.035, _Twist: 0}}}
  - {name: Lens, active: true, material: {shader: lens, values: {_Power: 0.01}}}
  - {name: Mirage, material: {shader: mirage, values: {_Power: 1.2, _Scale: [0.7, 0.7, 0, 0], _Offset: [0.15, 0.15, 0, 0]}}}
  - {name: Split, material: {shader: chromatic_aberration, values: {_Distortion: -0.35, _Aspect: 1.78}}}
  - {name: Whole, material: {shader: split_whole, values: {_Distortion: -0.35, _Aspect: 1.78}}})");
    Show("  A: {scale: 9, components: [SpriteRenderer: {sprite: test/frame}]}", "{renderer: passes}");
    Screen::SetWindowSize({360, 640});
    auto& passes = *Content::Load<ForwardRendererData>("passes");
    const auto photograph = [&](bool mirage, std::string_view split) {
        // At most one of the two is on; an empty name turns both off and gives the picture without
        // a split.
        for (const char* name : {"Split", "Whole"})
            passes.FindFeature(name)->Active = name == split;
        passes.FindFeature("Mirage")->Active = mirage;
        Photograph();
        EXPECT_EQ(Display::DrawCalls(), 2) << "the world, and the passes as one";
        return Picture;
    };
    // Compares byte by byte, and returns how many bytes differ by more than the given amount,
    // together with the largest difference found.
    const auto differences = [](const Bitmap& one, const Bitmap& other, int by) {
        int count = 0, most = 0;
        for (std::size_t byte = 0; byte < one.Bytes().size(); ++byte) {
            const int difference = std::abs(one.Bytes()[byte] - other.Bytes()[byte]);
            most = std::max(most, difference);
            count += difference > by;
        }
        return std::pair(count, most);
    };
    const Bitmap lensAlone = photograph(false, "Split");
    struct Case {
        bool Mirage;
        int Most;
    };
    for (const auto [mirage, most] : {Case{false, 2}, Case{true, 4}}) {
        const Bitmap lent = photograph(mirage, "Split"), exact = photograph(mirage, "Whole"),
                     unsplit = photograph(mirage, "");
        const auto [moved, furthest] = differences(lent, exact, 1);
        EXPECT_LE(furthest, most) << mirage;
        EXPECT_LT(moved, static_cast<int>(lent.Bytes().size()) / 1000) << mirage;
        // Without this the test could pass for nothing: if the split did no work, both ways of
        // drawing it would agree perfectly. The check on the mirage below guards against the same.
        EXPECT_GT(differences(lent, unsplit, 64).first, 1000) << "red and blue part";
        if (mirage) EXPECT_GT(differences(lent, lensAlone, 64).first, 100) << "the mirage shows";
    }
}

// A full-screen pass's vertices hand its values on to its pixels, as many as fit, and the rest stay uniforms. Whichever
// way a value goes, and however it is declared, the pass sees each one by its name, and sees it change.
TEST_F(Frame, AFullScreenPassSeesEveryValueItReads) {
    // Vectors of three among floats, so that some would straddle two rows, and more numbers than the vertices take.
    std::string declarations = "uniform float _Pick;\n", picked;
    std::vector<std::string> numbers;
    // Writes one uniform line and records each component as a number to be tested, so that a vec3
    // named _A adds _A.x, _A.y and _A.z. The order of the calls is the order of the declarations,
    // which decides where vectors would fall in the rows.
    const auto declare = [&](std::string_view type, const std::vector<std::string>& names) {
        declarations += Format("uniform {0} {1};\n", type, Join(names, ", "));
        const std::vector<std::string> parts =
            type == "float" ? std::vector<std::string>{""} : std::vector<std::string>{".x", ".y", ".z"};
        for (const std::string& name : names)
            for (const std::string& part : parts)
                numbers.push_back(name + part);
    };
    declare("float", {"_F0"});
    declare("vec3", {"_A", "_B"});
    declare("float", {"_F1", "_F2", "_F3"});
    declare("vec3", {"_C"});
    std::vector<std::string> floats;
    for (int index = 4; index < 30; ++index)
        floats.push_back(Format("_F{0}", index));
    declare("float", floats);
    // Builds one long choice, "_Pick == 0.0 ? _F0 : _Pick == 1.0 ? _A.x : ...", so that a single
    // shader can show any of its numbers as red.
    for (std::size_t index = 0; index < numbers.size(); ++index)
        picked += Format("_Pick == {0}.0 ? {1} : ", index, numbers[index]);
    ExtraContent.Write("shaders/many.glsl", declarations + "vec4 Shade() { return vec4(" + picked + "0.0, 0, 0, 1); }");

    WriteContent("passes", R"(
type: ForwardRendererData
features:
  - {name: Many, active: true, material: {shader: many}})");
    Show("", "{renderer: passes}");
    Material& many = *Content::Load<ForwardRendererData>("passes")->FindFeature("Many")->Look;
    // Gives each of the 39 numbers a value of its own. Neighbours lie 1/64 apart, about four
    // levels of 255, so a tolerance of one level cannot take one for another.
    const auto share = [](std::size_t index) { return static_cast<float>(index + 1) / 64; };
    const auto set = [&](std::size_t index, float value) {
        const std::string& number = numbers[index];
        const std::string name = number.substr(0, number.find('.'));
        // The vector is read back first, so that setting one component keeps the others. For
        // "_A.y" the name is _A and the place is 'y' - 'x' = 1; a plain float goes to place 0.
        Vec4 vector = many.Has(name) ? many.GetVector(name) : Vec4(0);
        vector[number.find('.') == std::string::npos ? 0 : number.back() - 'x'] = value;
        many.SetVector(name, vector);
    };
    for (std::size_t index = 0; index < numbers.size(); ++index)
        set(index, share(index));
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        many.SetFloat("_Pick", static_cast<float>(index));
        Photograph();
        EXPECT_NEAR(PixelAt({0, 0}).r, share(index) * 255, 1) << numbers[index];
    }
    set(numbers.size() - 1, 1);
    // _Pick still names the last number, the one just changed. By then the shader has been drawn
    // many times, so a value kept from an earlier frame would show here.
    Photograph();
    EXPECT_EQ(PixelAt({0, 0}).r, 255) << "a value set between frames";
}

TEST_F(Frame, APassIsSkippedWhileTheValueThatShowsItIsZero) {
    WriteContent("passes", R"(
type: ForwardRendererData
features:
  - {name: Wounds, active: true, shownBy: _VignettePower,
     material: {shader: vignette, values: {_Color: "#ff0000", _VignettePower: 0}}})");
    Show("", "{renderer: passes}");
    Material& wounds = *Content::Load<ForwardRendererData>("passes")->FindFeature("Wounds")->Look;
    // Looks near a corner, where a vignette is strongest, and counts the calls: 0 proves that the
    // pass was left out, and not merely drawn without effect. Going back to zero must skip it
    // again.
    const auto look = [&](float power) {
        wounds.SetFloat("_VignettePower", power);
        Photograph();
        return ColorsAt({{-4.9f, -4.9f}}) + ToText(Display::DrawCalls());
    };
    EXPECT_EQ(look(0), ".0");
    EXPECT_EQ(look(4), "R1");
    EXPECT_EQ(look(0), ".0");
}

TEST_F(Frame, TheLensBulgesTheWayTheHeroWalksAndThenDrawsTheEdgesIn) {
    WriteContent("passes", R"(
type: ForwardRendererData
features:
  - {name: Drain, active: true, material: {shader: pull_twist, values: {_Pull: 0, _Twist: 0}}}
  - {name: Lens, active: true, material: {shader: lens, values: {_Horizontal: 0, _Vertical: 0, _Power: 0}}})");
    Show("  A: {components: [SpriteRenderer: {sprite: test/white, color: '#ff0000'}]}", "{renderer: passes}");
    ForwardRendererData& passes = *Content::Load<ForwardRendererData>("passes");
    Material &drain = *passes.FindFeature("Drain")->Look, &lens = *passes.FindFeature("Lens")->Look;
    struct Case {
        float Pull, Power, Vertical;
        std::string_view MiddleCornerSideTop;
    };
    // A pull of 1.04 brings the corners to the middle, and a power of 34.7 the sides that the lean favours, or the
    // corners without a lean. Bulged first, the corner is drawn in only halfway.
    for (const Case& bend : {Case{0, 0, 0, "R..."}, Case{1.04f, 0, 0, "RR.."}, Case{0, 34.7f, 1, "R.R."},
                             Case{0, 34.7f, 0, "RR.."}, Case{1.04f, 34.7f, 1, "R.R."}}) {
        drain.SetFloat("_Pull", bend.Pull);
        lens.SetFloat("_Power", bend.Power);
        lens.SetFloat("_Vertical", bend.Vertical);
        Photograph();
        // The red sprite covers only the middle of the view, so an R at another point means that
        // the bends made that point read from the middle.
        EXPECT_EQ(ColorsAt({{0, 0}, {-4.9f, -4.9f}, {-4.9f, 0}, {0, 4.9f}}), bend.MiddleCornerSideTop)
            << bend.Pull << " " << bend.Power << " " << bend.Vertical;
    }
}

TEST_F(Frame, TheOverlayDrawsImagesApartFromGlyphsAndClipsWithinALetterboxOrATurnedScreen) {
    Show("");
    const Sprite& sprite = *Content::Load<Sprite>("test/corners");
    GlyphTexture glyphs({4, 4});
    Display::DrawingOverlay().Subscribe(this, [&](DrawList& list) {
        const DrawState state{.Sprites = &sprite.GetAtlas(), .Glyphs = &glyphs};
        // The glyph coordinate is the centre of texel (1, 2) in a texture of 4 by 4: 1.5 / 4 and
        // 2.5 / 4. The red one lies just inside the image's upper left corner.
        const Vec2 red(sprite.Uv().x + 0.01f, 0.9f), glyph(0.375f, 0.625f);
        list.AddQuads(state, {}, Box({0, 0, 10, 10}, {}, 0, red));
        list.AddQuads(state, {}, Box({10, 0, 10, 10}, {0, 1, 0}, Vertex::Glyph, glyph));
        list.AddQuads(state, {}, Box({20, 0, 10, 10}, {0, 1, 1}, Vertex::Glyph, glyph, {0.25f, 0, 0, 0}));
        list.AddQuads(state, {}, Box({30, 0, 10, 10}, {0, 0, 1}));
        // The box is far larger than its clip, so what shows in the fifth place and not in the
        // sixth is the work of the clip alone.
        list.AddQuads({.Clip = Rect{40, 0, 10, 10}}, {}, Box({0, 0, 100, 100}, {}));
    });
    const auto row = [&](float y) {
        Photograph();
        return ColorsAt({{-4.5f, y}, {-3.5f, y}, {-2.5f, y}, {-1.5f, y}, {-0.5f, y}, {0.5f, y}});
    };
    EXPECT_EQ(row(-4.5f), "R..BW.");
    // Written after the first picture, so the next one must upload the change. Of 255, a value of
    // 100 shows as a mixed colour in the plain glyph box, but as the full tint in the box whose
    // data holds 0.25.
    glyphs.Write({1, 2}, {1, 1}, std::array<std::uint8_t, 1>{100});
    EXPECT_EQ(row(-4.5f), "R?CBW.") << "partial coverage, and a distance within the edge";
    EXPECT_EQ(Display::DrawCalls(), 3);

    // Asked to turn wide, a window that stays upright letterboxes the screen; locked wide, the screen fills it turned a
    // quarter, its bottom down the window's left side.
    Screen::SetWindowSwapper([] { return false; });
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Size(), Vec2i(100, 76));
    Screen::AllowAutoRotationToPortrait(false);
    Photograph();
    EXPECT_EQ(ColorsAt({{-4.5f, 4.5f}, {-4.5f, 3.5f}, {-4.5f, 2.5f}, {-4.5f, 1.5f}, {-4.5f, 0.5f}, {-4.5f, -0.5f}}),
              "R?CBW.");
    // Locked upright in a wide window, it stands between black bands, and what it clips stays within it.
    Screen::AllowAutoRotationToPortrait(true);
    // Ends the request for a wide screen, so that from here the allowed rotations decide.
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::AllowAutoRotationToLandscape(false);
    // An upright screen in this window is 50 by 100 pixels, from 75 to 125 across. The seven
    // points run from the left band over the five boxes to the right band.
    Screen::SetWindowSize({200, 100});
    Photograph();
    EXPECT_EQ(ColorsAt({{2, -4.5f}, {3, -4.5f}, {4, -4.5f}, {5, -4.5f}, {6, -4.5f}, {7, -4.5f}, {8, -4.5f}}),
              ".R?CBW.");
    // What is drawn for the bands, in the screen's pixels, shows in them, beside the screen and never over it.
    Display::DrawingBands().Subscribe(
        this, [](DrawList& list) { list.AddQuads({}, {}, Box({-100, 0, 300, 100}, {0, 0, 1})); });
    Photograph();
    EXPECT_EQ(ColorsAt({{2, -4.5f}, {3, -4.5f}, {4, -4.5f}, {5, -4.5f}, {6, -4.5f}, {7, -4.5f}, {8, -4.5f}}),
              "BR?CBWB");
}

TEST_F(Frame, ImagesAndGlyphsGoToCallsOfTheirOwnOnlyWhereNothingBetweenOverlapsThem) {
    Show("");
    const Sprite& sprite = *Content::Load<Sprite>("test/corners");
    GlyphTexture glyphs({4, 4});
    glyphs.Write({1, 2}, {1, 1}, std::array<std::uint8_t, 1>{255});
    const Vec2 red(sprite.Uv().x + 0.01f, 0.9f), glyph(0.375f, 0.625f);
    struct Case {
        std::vector<Rect> Images, Glyphs; // taken in turn, an image first
        std::string Row;
        int Calls;
    };
    const Case cases[] = {
        // Apart, and even touching edges count as overlapping.
        {{{0, 0, 9, 10}, {20, 0, 9, 10}, {40, 0, 9, 10}}, {{11, 0, 8, 10}, {31, 0, 8, 10}}, "RGRGR.", 2},
        {{{0, 0, 10, 10}, {20, 0, 10, 10}}, {{10, 0, 10, 10}}, "RGR...", 3},
        // A glyph over an image and an image over the glyph: the second image cannot go back to the first's call.
        {{{0, 0, 30, 10}, {20, 0, 10, 10}}, {{10, 0, 20, 10}}, "RGR...", 3},
    };
    // The subscriber runs during Photograph, not here, and reads the current case through this
    // pointer, which must therefore be set before each picture.
    const Case* shown = nullptr;
    Display::DrawingOverlay().Subscribe(this, [&](DrawList& list) {
        const DrawState state{.Sprites = &sprite.GetAtlas(), .Glyphs = &glyphs};
        for (std::size_t index = 0; index < shown->Images.size(); ++index) {
            list.AddQuads(state, {}, Box(shown->Images[index], {}, 0, red));
            if (index < shown->Glyphs.size())
                list.AddQuads(state, {}, Box(shown->Glyphs[index], {0, 1, 0}, Vertex::Glyph, glyph));
        }
    });
    for (const Case& drawn : cases) {
        shown = &drawn;
        Photograph();
        EXPECT_EQ(
            ColorsAt({{-4.5f, -4.5f}, {-3.5f, -4.5f}, {-2.5f, -4.5f}, {-1.5f, -4.5f}, {-0.5f, -4.5f}, {0.5f, -4.5f}}),
            drawn.Row);
        EXPECT_EQ(Display::DrawCalls(), drawn.Calls) << drawn.Row;
    }
}

TEST_F(Frame, DebugLinesLieOverTheWorldForTheirTime) {
    Show("  A: {scale: 10, components: [SpriteRenderer: {sprite: test/white, sortingLayer: Overlay}]}");
    DebugLines::Draw({-4, 1, 0}, {4, 1, 0}, {1, 0, 0});
    DebugLines::Draw({2, -4, 0}, {2, 0, 0}, {0, 0, 1}, 1);
    // The first line was given no time and lasts one frame. The second has one second: it is still
    // there after 0.6 seconds and gone after 1.2, leaving the white sprite.
    for (const std::string expected : {"RB", "WB", "WW"}) {
        Photograph();
        EXPECT_EQ(ColorsAt({{0, 1}, {2, -2}}), expected);
        RunSeconds(0.6);
    }
}

TEST_F(Frame, MaterialValuesAreAuthoredAndReadBack) {
    WriteContent("look", "{type: Material, values: {_Power: 2, _Scale: [3, 4], _Color: '#00ff00'}}");
    const Material& look = *Content::Load<Material>("look");
    EXPECT_EQ(look.GetFloat("_Power"), 2);
    // Two authored numbers fill the first two components, and the rest read as zero.
    EXPECT_EQ(look.GetVector("_Scale"), Vec4(3, 4, 0, 0));
    EXPECT_EQ(look.GetColor("_Color"), (Color{0, 1, 0}));
    // Reading a value that was never set is an error that names it, so a misspelt name does not
    // pass for zero.
    EXPECT_THAT(ErrorOf([&] { look.GetFloat("_Powder"); }), HasSubstr("has no value _Powder"));
}

TEST_F(Frame, AMaterialWithoutItsShaderFailsToLoadAndTheWarningSaysWhy) {
    WriteContent("lost", "{type: Material, shader: lost}");
    EXPECT_THAT(Content::Validate(), testing::Contains(testing::StartsWith("lost.yaml:1: there is no such shader")));
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(HasSubstr("The shader lost cannot be read: ")));
}

TEST_F(Frame, AFaultyShaderIsLoggedOnceAndTheRestIsDrawn) {
    ExtraContent.Write("shaders/faulty.glsl", "\nvec4 Shade() { return nonsense; }");
    Show(R"(
  A: {components: [SpriteRenderer: {sprite: test/white, material: {shader: faulty}}]}
  B: {position: [2, 0], components: [SpriteRenderer: {sprite: test/white}]})");
    Photograph();
    // A second frame with the same broken shader must not log again; exactly one error is expected
    // below.
    Photograph();
    EXPECT_EQ(ColorsAt({{0, 0}, {2, 0}}), ".W");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The shader faulty does not compile: 0:2(")));
}

TEST_F(Frame, EveryShaderCompiles) {
    Display::StartOffScreen();
    Painter painter;
    const std::vector<std::string> files = Content::ListFiles("shaders", ".glsl");
    // Guards the loop, which would pass without testing anything if the listing came back empty.
    ASSERT_THAT(files, testing::Contains("shaders/standard"));
    // Names are taken relative to the shader folder, as materials write them. Those that begin
    // with an underscore are passed over.
    for (const std::filesystem::path file : files)
        if (const std::string name = file.lexically_relative("shaders"); !name.starts_with('_'))
            painter.NeedsPicture(Material(name));
}

TEST_F(Frame, DrawingStartsAgainInTheNextApplication) {
    // Created before the first restart and held through both, so each new application has to draw
    // into a texture that is older than itself.
    const auto survivor = std::make_shared<RenderTexture>(Vec2i(8));
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        Display::StartOffScreen();
        auto& eye = GameObject::Create("Eye").AddComponent<Camera>();
        eye.SetBackground({0, 1, 0});
        eye.SetTargetTexture(survivor);
        eye.Render();
        EXPECT_EQ(Bitmap({1, 1}, platform::gpu::ReadPixels({{}, {1, 1}})).At({0, 0}), Pixel(0, 255, 0, 255));
    }
}

} // namespace
} // namespace dravelund
