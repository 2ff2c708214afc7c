// Burns a picture away: where a cloudy noise across it lies under _DissolveAmount (0 whole, 1 gone) it is gone, and
// a rim _EdgeThickness deep glows in _EdgeColor just ahead of the burn. _NoiseScale is the clouds' count across.
uniform float _DissolveAmount;
uniform float _EdgeThickness;
uniform vec4 _EdgeColor;
uniform float _NoiseScale;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x),
               u.y);
}

vec4 Shade() {
    vec4 colour = Tinted(Picture(vUv));
    vec2 p = vLocal * _NoiseScale;
    float cloud = 0.55 * Noise(p) + 0.3 * Noise(p * 2.3 + 7.1) + 0.15 * Noise(p * 5.7 + 3.3);
    // Stretched so that 0 keeps every pixel and 1 takes every one, rim included.
    float left = cloud - (_DissolveAmount * (1.0 + _EdgeThickness + 0.2) - 0.1);
    if (left <= 0.0) return vec4(0.0);
    float rim = (1.0 - smoothstep(0.0, max(_EdgeThickness, 1e-4), left)) * step(0.001, _DissolveAmount);
    vec3 edge = _EdgeColor.rgb * colour.a;
    return vec4(mix(colour.rgb, edge, rim) + edge * rim * 0.6, colour.a);
}
