// A full-screen pass: the picture bulges along the way the hero walks, sideways by _Vertical and up and down by
// _Horizontal, the more the greater _Power is. Drawn after the drain, with which it is drawn as one bend.
uniform sampler2D _MainTex;
uniform float _Horizontal;
uniform float _Vertical;
uniform float _Power;

// Written so that what depends on the values alone is worked out apart from what changes pixel by pixel: a software
// rasteriser pays for every operation in every pixel that it cannot take out of them.
vec2 Bulged(vec2 fromMiddle) {
    vec2 lean = _Power * 0.12 * (vec2(_Vertical, _Horizontal) * 0.5 + 0.5);
    return fromMiddle * (1.0 - lean * dot(fromMiddle, fromMiddle));
}

vec4 Shade() {
    return texture(_MainTex, 0.5 + Bulged(vLocal - 0.5));
}
