// A full-screen pass: the picture is dark beyond a ring of radius _Dim that spreads from the middle and ripples.
// _Alpha fades the whole effect out.
uniform sampler2D _MainTex;
uniform float _Dim;
uniform float _Distortion;
uniform float _Alpha;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    float reach = length(fromMiddle);
    float ring = exp(-abs(reach - _Dim) * 18.0);
    vec2 ripple = fromMiddle / max(reach, 1e-3) * sin(reach * 60.0 - uTime * 10.0) * 0.004 * _Distortion * ring;
    vec4 picture = texture(_MainTex, vLocal + ripple * _Alpha);
    float shown = smoothstep(_Dim, _Dim - 0.12, reach);
    return vec4(picture.rgb * mix(1.0, shown, _Alpha), picture.a);
}
