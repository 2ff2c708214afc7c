// A full-screen pass: the edges of the picture are drawn in by _Pull and turned a little about its middle by _Twist,
// as if the world were going down a drain; the middle, where the hero is, stays still. It runs on every frame of the
// cameras whose renderer lists it, and nothing in the game changes its values.
uniform sampler2D _MainTex;
uniform float _Pull;
uniform float _Twist;

// Written so that what depends on the values alone is worked out apart from what changes pixel by pixel: a software
// rasteriser pays for every operation in every pixel that it cannot take out of them.
vec2 Drained(vec2 fromMiddle) {
    float reach = dot(fromMiddle, fromMiddle);
    float angle = (2.0 * _Twist * sin(uTime * 0.25)) * reach;
    // The turn is a small one, so the first terms of the sine and cosine serve, for far less than the functions cost.
    float angle2 = angle * angle;
    float c = 1.0 - angle2 * (0.5 - angle2 * (1.0 / 24.0)), s = angle * (1.0 - angle2 * (1.0 / 6.0));
    return mat2(c, -s, s, c) * fromMiddle * (1.0 - 2.0 * _Pull * reach);
}

vec4 Shade() {
    return texture(_MainTex, 0.5 + Drained(vLocal - 0.5));
}
