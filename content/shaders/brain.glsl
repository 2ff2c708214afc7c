// A lobe of the mind's brain, lit in its slot's colour: the picture's light takes _Glow, its dark stays. Colours are
// premultiplied, so the glow is scaled by the picture's alpha.
uniform vec4 _Glow;

vec4 Shade() {
    vec4 colour = Tinted(Picture(vUv));
    float light = dot(colour.rgb, vec3(0.3, 0.59, 0.11));
    colour.rgb = mix(colour.rgb, _Glow.rgb * (0.35 + light) * colour.a, _Glow.a);
    return colour;
}
