// What lies under the hero's push, bent outwards in a ring of radius _Length (of the quad's half width) that glints
// faintly. _Power is how far it bends, _Alpha how much of it shows.
uniform sampler2D _MainTex;
uniform float _Length;
uniform float _Alpha;
uniform float _Power;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    float reach = length(fromMiddle) * 2.0;
    float ring = exp(-abs(reach - _Length) * 14.0);
    vec2 outwards = fromMiddle / max(reach, 1e-3);
    vec4 ground = texture(_MainTex, vLocal - outwards * ring * _Power * 0.006);
    float shown = _Alpha * (1.0 - smoothstep(0.9, 1.0, reach)) * smoothstep(0.0, 0.25, ring);
    return (ground + vec4(0.94, 0.89, 0.78, 1.0) * ring * 0.3) * shown;
}
