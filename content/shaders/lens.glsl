// A full-screen pass that bends the picture twice with a single read, at the cost of one screen of pixels in place of
// two. The edges of the picture are drawn in by _Pull and turned a little about its middle by _Twist, as if the world
// were going down a drain; the middle, where the hero is, stays still. Then what that shows bulges along the way the
// hero walks, sideways by _Vertical and up and down by _Horizontal, the more the greater _Power is.
uniform sampler2D _MainTex;
uniform float _Horizontal;
uniform float _Vertical;
uniform float _Power;
uniform float _Pull;
uniform float _Twist;

vec2 Bulged(vec2 fromMiddle) {
    vec2 lean = vec2(_Vertical, _Horizontal) * 0.5 + 0.5;
    return fromMiddle * (1.0 - _Power * 0.03 * lean * dot(fromMiddle, fromMiddle) * 4.0);
}

vec2 Drained(vec2 fromMiddle) {
    float reach = dot(fromMiddle, fromMiddle) * 2.0;
    float angle = _Twist * reach * sin(uTime * 0.25);
    // The turn is a small one, so the first terms of the sine and cosine serve, for far less than the functions cost.
    float angle2 = angle * angle;
    float c = 1.0 - angle2 * (0.5 - angle2 / 24.0), s = angle * (1.0 - angle2 / 6.0);
    return mat2(c, -s, s, c) * fromMiddle * (1.0 - _Pull * reach);
}

vec4 Shade() {
    return texture(_MainTex, 0.5 + Drained(Bulged(vLocal - 0.5)));
}
