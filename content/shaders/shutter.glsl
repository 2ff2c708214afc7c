// An ink iris over the whole screen that closes on _Center (in shares of the screen). _Power 2 leaves it open, 0.5
// is a narrow ring around the hero, 0 shuts it. _RimColor glows just inside the edge.
uniform float _Power;
uniform vec2 _Center;
uniform vec4 _RimColor;

vec4 Shade() {
    float aspect = uTargetSize.x / max(uTargetSize.y, 1.0);
    vec2 offset = (vLocal - _Center) * vec2(aspect, 1.0);
    float radius = _Power * 0.62;
    float distanceOut = length(offset) - radius;
    float cover = smoothstep(-0.012, 0.004, distanceOut);
    float rim = (1.0 - smoothstep(0.0, 0.035, abs(distanceOut + 0.02))) * step(0.001, radius);
    return vTint * cover + _RimColor * rim * (1.0 - cover) * 0.6;
}
