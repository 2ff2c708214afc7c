// Stands before every shader in this folder. A shader declares its material's values as uniforms and defines
// `vec4 Shade()`, which returns a premultiplied colour. On a software rasteriser a texture read costs about five
// times as much as all the rest of a pixel, so read as few as you can.
precision highp float;
precision mediump sampler2DArray;

in vec2 vUv;         // in the atlas
in vec2 vLocal;      // (0, 0) to (1, 1) across the quad, the image or the screen
#if QUADS
flat
#endif
in vec4 vTint;       // premultiplied; includes the material's _Color and emission
flat in float vPage; // -1: no picture, -2: a glyph
flat in vec4 vGlow;
flat in vec4 vData;

uniform float uTime;
uniform vec2 uTargetSize;
uniform sampler2DArray uSprites;
uniform sampler2D uGlyphs;

// The untinted sprite, glyph or white.
vec4 Picture(vec2 uv) {
    vec4 picture = vec4(1.0);
#if SPRITES
    // The bias always picks the sharper of the two nearest mip levels.
    vec4 sprite = texture(uSprites, vec3(uv, vPage), -0.5);
    if (vPage >= 0.0) picture = sprite;
#endif
#if GLYPHS
    float value = texture(uGlyphs, uv).r;
    float edge = max(length(vec4(dFdx(uv), dFdy(uv))) * 0.7071 * vData.z + vData.y, 1e-4);
    if (vPage < -1.5) picture = vec4(vData.x > 0.0 ? clamp((value - vData.x) / edge + 0.5, 0.0, 1.0) : value);
#endif
    return picture;
}

// Shadows and halos are see-through, and so take no glow.
vec4 Tinted(vec4 picture) {
    return picture * vTint + vGlow * clamp(picture.a * 2.0 - 1.0, 0.0, 1.0);
}

vec4 Shade();

out vec4 oColor;
void main() {
    oColor = Shade();
}
