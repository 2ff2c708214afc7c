// A full-screen pass: the air shimmers as over a fire. _Power 0 changes nothing; _Scale tightens the waves.
uniform sampler2D _MainTex;
uniform float _Power;
uniform vec4 _Scale;
uniform vec4 _Offset;

vec4 Shade() {
    vec2 waves = vLocal * vec2(9.0, 14.0) / max(_Scale.xy, vec2(0.1)) + _Offset.xy;
    vec2 shift = vec2(sin(waves.y + uTime * 2.1), cos(waves.x * 0.7 + uTime * 1.7)) * 0.0016 * _Power;
    return texture(_MainTex, vLocal + shift);
}
