// A full-screen pass: grey at a _Power of 0, unchanged at 1.
uniform sampler2D _MainTex;
uniform float _Power;

vec4 Shade() {
    vec4 picture = texture(_MainTex, vLocal);
    return vec4(mix(vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114))), picture.rgb, _Power), picture.a);
}
