// A full-screen pass: red and blue drift apart towards the edges. _Distortion is negative, and 0 changes nothing.
uniform sampler2D _MainTex;
uniform float _Distortion;
uniform float _Aspect;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    vec2 shift = fromMiddle * (dot(fromMiddle, fromMiddle) * (_Distortion * 0.06 * max(_Aspect, 1.0)));
    vec4 middle = texture(_MainTex, vLocal);
    return vec4(texture(_MainTex, vLocal - shift).r, middle.g, texture(_MainTex, vLocal + shift).b, middle.a);
}
