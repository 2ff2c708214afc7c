// What lies under it, drawn in towards its middle, the harder the greater _Power (1 leaves it as it is), and dark at
// the heart.
uniform sampler2D _MainTex;
uniform float _Power;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    float reach = length(fromMiddle) * 2.0;
    vec2 pulled = fromMiddle * pow(max(reach, 1e-3), max(_Power, 1.0) - 1.0);
    vec4 picture = texture(_MainTex, 0.5 + pulled);
    float heart = smoothstep(0.05 * _Power, 0.0, reach);
    float edge = 1.0 - smoothstep(0.85, 1.0, reach);
    return vec4(picture.rgb * (1.0 - heart), picture.a) * edge;
}
