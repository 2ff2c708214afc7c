// The picture of the hidden map, with a hole of _OpenRadius (of the quad's half width) in its middle through which
// the field shows.
uniform sampler2D _MainTex;
uniform float _OpenRadius;

vec4 Shade() {
    float reach = length(vLocal - 0.5) * 2.0;
    return texture(_MainTex, vLocal) * smoothstep(_OpenRadius - 0.02, _OpenRadius, reach);
}
