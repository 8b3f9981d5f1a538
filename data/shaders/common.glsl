// Comes before every shader. Each file holds both stages, told apart by VERTEX and FRAGMENT.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 toClip;
    mat4 toShadowClip;
    vec3 eye;
    float textureBias;
    vec3 toSun;
    float shadowTexelMetres;
    vec3 sunlight;
    float shadowTexel;
    vec3 fromAbove;
    float fogPerMetre;
    vec3 fromBelow;
    float unused;
    vec4 fog; // The colour of the haze, and the most that it hides.
    vec4 lampPlaces[2]; // w: one over the range.
    vec4 lampColors[2];
    // Metres ahead: what stops nothing is cleared away nearer the eye than x, and whole beyond y. z is 1
    // in a view with perspective, and w the samples in each pixel of the picture, at least 1.
    vec4 clearing;
};

#ifdef VERTEX
#define varying out

// A corner, in clip space, of one triangle that covers the screen.
vec2 screenCorner() {
    return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
}

// Covers the screen, and returns the corner's place in a picture that does so too.
vec2 coverScreen() {
    gl_Position = vec4(screenCorner(), 0.0, 1.0);
    return screenCorner() * 0.5 + 0.5;
}
#else
#define varying in
uniform sampler2D uPicture;
uniform sampler2D uSecond;
uniform sampler2D uThird;
uniform sampler2DShadow uShadowMap;
out vec4 pixel;
#endif

float saturate(float x) {
    return clamp(x, 0.0, 1.0);
}
