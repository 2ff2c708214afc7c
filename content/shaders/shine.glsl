// A band of _ShineColor (straight alpha) that sweeps diagonally across a picture as _Progress runs from 0 to 1,
// lighting only where the picture is. _Width is the band's half width, as a share of the picture.
uniform float _Progress;
uniform float _Width;
uniform vec4 _ShineColor;

vec4 Shade() {
    vec4 colour = Tinted(Picture(vUv));
    float along = (vLocal.x + vLocal.y * 0.5) / 1.5;
    float centre = mix(-_Width, 1.0 + _Width, _Progress);
    float band = 1.0 - smoothstep(0.0, _Width, abs(along - centre));
    colour.rgb += _ShineColor.rgb * (_ShineColor.a * band * colour.a);
    return colour;
}
