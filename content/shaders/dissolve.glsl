// Burns a picture away along a ragged front: at _DissolveAmount 0 it is whole, at 1 it is gone. The front glows in
// _DissolveOutlineColor (straight alpha) over _DissolveOutlineThickness of the noise; _Scale is how many cells of noise cross the picture.
// _KeepRim, a share of the picture's side, is spared even at 1 along the edges that _RimLeft, _RimBottom, _RimRight and
// _RimTop turn on: a ragged rim where a cut would be. Along the other sides a band of _FrameX of the width and _FrameY of
// the height never burns, so that a frame painted there stays whole and the fire keeps inside it.
uniform float _DissolveAmount;
uniform float _KeepRim;
uniform float _RimLeft, _RimBottom, _RimRight, _RimTop;
uniform float _FrameX, _FrameY;
uniform vec4 _DissolveOutlineColor;
uniform float _DissolveOutlineThickness;
uniform float _Scale;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 place) {
    vec2 cell = floor(place);
    vec2 f = fract(place);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), f.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), f.x), f.y);
}

vec4 Shade() {
    vec4 colour = Tinted(Picture(vUv));
    float grain = Noise(vLocal * _Scale) * 0.65 + Noise(vLocal * _Scale * 2.7 + 5.0) * 0.35;
    float toEdge = min(min(mix(2.0, vLocal.x, _RimLeft), mix(2.0, 1.0 - vLocal.x, _RimRight)),
                       min(mix(2.0, vLocal.y, _RimBottom), mix(2.0, 1.0 - vLocal.y, _RimTop)));
    grain += step(1e-4, _KeepRim) * (1.0 - smoothstep(0.0, max(_KeepRim, 1e-4), toEdge)) * 1.2;
    // Past both ends, so that 0 burns nothing and 1 leaves nothing.
    float front = mix(-_DissolveOutlineThickness, 1.0 + 0.02, _DissolveAmount);
    float framed = max(max((1.0 - _RimLeft) * step(vLocal.x, _FrameX), (1.0 - _RimRight) * step(1.0 - vLocal.x, _FrameX)),
                       max((1.0 - _RimBottom) * step(vLocal.y, _FrameY), (1.0 - _RimTop) * step(1.0 - vLocal.y, _FrameY)));
    float kept = max(smoothstep(front, front + 0.02, grain), framed);
    float burning = (1.0 - smoothstep(front, front + max(_DissolveOutlineThickness, 1e-4), grain)) * (1.0 - framed);
    vec4 edge = vec4(_DissolveOutlineColor.rgb * _DissolveOutlineColor.a, _DissolveOutlineColor.a) * colour.a;
    return mix(colour, edge, burning) * kept;
}
