// A full-screen pass: a copy of the picture, turned by _Angle (radians) and scaled about the middle, is mixed in by
// _MixPower.
uniform sampler2D _MainTex;
uniform float _Angle;
uniform float _MixPower;
uniform vec4 _Scale;

vec4 Shade() {
    vec2 fromMiddle = (vLocal - 0.5) * _Scale.xy;
    vec2 turned = mat2(cos(_Angle), -sin(_Angle), sin(_Angle), cos(_Angle)) * fromMiddle;
    return mix(texture(_MainTex, vLocal), texture(_MainTex, 0.5 + turned), clamp(_MixPower, 0.0, 1.0));
}
