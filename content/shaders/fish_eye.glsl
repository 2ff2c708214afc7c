// A full-screen pass: the picture bulges along the way the hero walks, sideways by _Vertical and up and down by
// _Horizontal, the more the greater _Power is.
uniform sampler2D _MainTex;
uniform float _Horizontal;
uniform float _Vertical;
uniform float _Power;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    vec2 lean = vec2(_Vertical, _Horizontal) * 0.5 + 0.5;
    vec2 bulge = fromMiddle * (1.0 - _Power * 0.03 * lean * dot(fromMiddle, fromMiddle) * 4.0);
    return texture(_MainTex, 0.5 + bulge);
}
