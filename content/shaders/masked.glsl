// A sprite seen only inside or outside a sprite mask. The sprite renderer sets these values.
uniform sampler2DArray _MaskAtlas;
uniform vec4 _MaskUv;
uniform float _MaskPage;
uniform float _Outside;
// From vLocal to the same across the mask.
uniform vec3 _MaskX;
uniform vec3 _MaskY;

vec4 Shade() {
    vec2 place = vec2(dot(_MaskX, vec3(vLocal, 1.0)), dot(_MaskY, vec3(vLocal, 1.0)));
    float cover = textureLod(_MaskAtlas, vec3(_MaskUv.xy + _MaskUv.zw * place, _MaskPage), 0.0).a;
    if (place != clamp(place, 0.0, 1.0)) cover = 0.0;
    return Tinted(Picture(vUv)) * abs(_Outside - cover);
}
