// A full-screen pass: the edges of the picture are drawn in and turned a little about its middle, as if the world
// were going down a drain. The middle, where the hero is, stays still.
uniform sampler2D _MainTex;
uniform float _Pull;
uniform float _Twist;

vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    float reach = dot(fromMiddle, fromMiddle) * 2.0;
    float angle = _Twist * reach * sin(uTime * 0.25);
    vec2 turned = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * fromMiddle;
    return texture(_MainTex, 0.5 + turned * (1.0 - _Pull * reach));
}
