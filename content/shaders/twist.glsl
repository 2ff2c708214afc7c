// What lies under it, twirled about its middle inside _Radius (of the quad's width), the more the greater _Power.
uniform sampler2D _MainTex;
uniform float _Radius;
uniform float _Power;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    float reach = length(fromMiddle);
    float inside = clamp(1.0 - reach / max(_Radius, 1e-3), 0.0, 1.0);
    float angle = _Power * inside * inside * 0.35;
    vec2 turned = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * fromMiddle;
    return texture(_MainTex, 0.5 + turned) * smoothstep(0.0, 0.08, inside);
}
