// Tears a picture into rows that jump sideways, with the red split off, while _Power is above 0. The tears change
// twelve times a second; _Rows is how many rows cross the picture.
uniform float _Power;
uniform float _Rows;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
}

// The picture at another place of the quad, and nothing beyond its edges.
vec4 PictureAt(vec2 local) {
    if (local != clamp(local, 0.0, 1.0)) return vec4(0.0);
    vec2 uvPerLocal = vec2(dFdx(vUv.x) / max(abs(dFdx(vLocal.x)), 1e-6) * sign(dFdx(vLocal.x)),
                           dFdy(vUv.y) / max(abs(dFdy(vLocal.y)), 1e-6) * sign(dFdy(vLocal.y)));
    return Tinted(Picture(vUv + (local - vLocal) * uvPerLocal));
}

vec4 Shade() {
    if (_Power <= 0.0) return Tinted(Picture(vUv));
    float beat = floor(uTime * 12.0);
    float tear = Hash(vec2(floor(vLocal.y * _Rows), beat));
    float shift = tear > 0.7 ? (tear - 0.85) * 0.6 * _Power : 0.0;
    vec4 colour = PictureAt(vLocal + vec2(shift, 0.0));
    vec4 split = PictureAt(vLocal + vec2(shift + 0.025 * _Power, 0.0));
    return vec4(split.r, colour.g, colour.b, max(colour.a, split.a * 0.5 * _Power));
}
