// The one vertex shader. QUADS chooses between instanced quads and plain triangles.
uniform mat4 uProjection;

out vec2 vUv;
out vec2 vLocal;
#if QUADS
flat
#endif
out vec4 vTint;
flat out float vPage;
flat out vec4 vGlow;
flat out vec4 vData;
// Hands on what a full-screen pass reads, or does nothing.
void HandOn();

#if QUADS
layout(location = 0) in vec3 aCorner;
layout(location = 1) in vec3 aRight;
layout(location = 2) in vec3 aUp;
layout(location = 3) in float aPage;
layout(location = 4) in vec4 aUv;
layout(location = 5) in vec4 aTint;
layout(location = 6) in vec4 aGlow;

void main() {
    vLocal = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vUv = aUv.xy + aUv.zw * vLocal;
    vTint = aTint;
    vPage = aPage;
    vGlow = aGlow;
    vData = vec4(0.0);
    gl_Position = uProjection * vec4(aCorner + aRight * vLocal.x + aUp * vLocal.y, 1.0);
    HandOn();
}
#else
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUvAndPage;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aData;

void main() {
    vLocal = aLocal;
    vUv = aUvAndPage.xy;
    vTint = aTint;
    vPage = aUvAndPage.z;
    vGlow = vec4(0.0);
    vData = aData;
    gl_Position = uProjection * vec4(aPosition, 1.0);
    HandOn();
}
#endif
