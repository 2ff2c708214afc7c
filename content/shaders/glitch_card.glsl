// A figure that is not chosen: drained of colour and darkened, with scan bands that flicker across it.
uniform float _Strength;

vec4 Shade() {
    vec4 colour = Tinted(Picture(vUv));
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    float band = floor(vLocal.y * 40.0 + uTime * 3.0);
    float flicker = step(0.82, fract(sin(band * 12.9898 + floor(uTime * 8.0) * 78.233) * 43758.5453));
    float scan = 0.78 + 0.22 * step(0.5, fract(vLocal.y * 90.0)) + flicker * 0.35;
    vec3 tinted = mix(colour.rgb, vec3(grey) * vec3(0.82, 0.86, 1.0), _Strength) * scan;
    return vec4(tinted, colour.a);
}
