// A mesh as the sun sees it: depth alone.
uniform vec4 uTiling;
varying vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 5) in mat3x4 aRows;

void main() {
    gl_Position = toShadowClip * vec4(vec4(aPosition, 1.0) * aRows, 1.0);
    vUv = aUv * uTiling.xy + uTiling.zw;
}
#else
void main() {
#ifdef CUTOUT
    if (texture(uPicture, vUv).a < 0.5) discard;
#endif
}
#endif
