// How open to the sky each pixel is, from the depths round it: 1 in the open, less in a crease.
uniform vec4 uLens; // Half the picture's size one metre ahead, and the near and far planes.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = coverScreen();
}
#else
const float Radius = 0.7; // Metres.
const int Pairs = 4;

// One over the distance ahead, which changes evenly across the picture of any flat surface.
float nearness(vec2 uv) {
    return mix(1.0 / uLens.z, 1.0 / uLens.w, texture(uPicture, uv).r);
}

// What stands in the clearing before the eye may be dissolving or fading, and its pattern and its outline
// would pass for creases in what shows through it: it shades nothing.
float shading(float neighbour, float here) {
    return neighbour * clearing.y > 1.0 ? here : neighbour;
}

void main() {
    // Only whole pixels of depth can be read. Unless opposite neighbours are equally many pixels away, flat
    // ground seen at a slant would pass for a crease.
    vec2 size = vec2(textureSize(uPicture, 0));
    vec2 middle = (floor(vUv * size) + 0.5) / size;
    float here = nearness(middle);
    vec2 reach = min(Radius * here, 0.16 * uLens.y) * 0.5 / uLens.xy;
    float turn = 6.2832 * fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    vec2 way = vec2(cos(turn), sin(turn));
    float hidden = 0.0;
    for (int pair = 1; pair <= Pairs; ++pair) {
        float share = float(pair) / float(Pairs);
        vec2 offset = round(way * reach * share * size) / size;
        // A pair that would reach outside the picture is left out.
        offset *= step(abs(offset), min(middle, 1.0 - middle));
        // In a crease, the middle of two opposite neighbours stands in front of the pixel itself.
        float sides = shading(nearness(middle + offset), here) + shading(nearness(middle - offset), here);
        float ahead = 1.0 / here - 2.0 / sides;
        ahead /= Radius * share;
        hidden += saturate(ahead * 2.0 - 0.1) * saturate(1.6 - ahead);
        way = vec2(-0.737 * way.x - 0.676 * way.y, 0.676 * way.x - 0.737 * way.y);
    }
    pixel = vec4(1.0 - 0.6 * saturate(2.0 * hidden / float(Pairs)) * saturate(here * 120.0 - 1.0));
}
#endif
