// Laid over the picture: darkness closing in from the edges. _Scale is how far it reaches, _Darkness how deep it is.
uniform float _Scale;
uniform float _Darkness;

vec4 Shade() {
    float reach = clamp(_Scale, 0.0, 1.0);
    float dark = smoothstep(0.75 - 0.55 * reach, 0.8, distance(vLocal, vec2(0.5)));
    return vec4(0.0, 0.0, 0.0, clamp(dark * _Darkness, 0.0, 1.0));
}
