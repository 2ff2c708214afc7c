// A hot zone on the ground: a faint disc in _MainColor, its rim in _BorderColor, and the rim's share of the capture,
// _Fill (0 to 1), burning clockwise from the top. _Alpha fades it all. Drawn on a white quad, so it reads no texture.
uniform float _Fill;
uniform float _Alpha;
uniform vec4 _MainColor;
uniform vec4 _BorderColor;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    float reach = length(fromMiddle) * 2.0;
    float inside = 1.0 - smoothstep(0.975, 1.0, reach);
    float rim = smoothstep(0.93, 0.95, reach) * inside;
    // 0 at the top, rising clockwise to 1.
    float turn = fract(atan(fromMiddle.x, fromMiddle.y) / 6.2831853 + 1.0);
    vec4 disc = _MainColor * (0.12 + 0.1 * smoothstep(0.4, 0.93, reach)) * inside * (1.0 - rim);
    vec4 border = _BorderColor * rim * (0.35 + 0.5 * step(turn, _Fill));
    return vec4((disc.rgb + border.rgb), disc.a + border.a) * _Alpha;
}
