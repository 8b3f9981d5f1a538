// Ribbons and particles. A ribbon smooths its own edges, so that a line one pixel wide never breaks up.
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vEdge;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;

void main() {
    gl_Position = toClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    // Times w here and over w below: pixels are measured across the screen, without perspective.
    vEdge = aEdge * gl_Position.w;
}
#else
void main() {
    vec4 paint = texture(uPicture, vUv);
    vec2 edge = vEdge * gl_FragCoord.w;
    pixel = vColor * vec4(paint.rgb, 1.0) * (paint.a * saturate(edge.y + 0.5 - abs(edge.x)));
}
#endif
