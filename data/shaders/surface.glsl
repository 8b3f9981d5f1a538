// Every mesh. Whatever can be is worked out for each vertex, since pixels are what a weak GPU runs out of.
uniform vec4 uColor;
uniform vec4 uTiling; // Scale and offset.
uniform vec4 uKind; // Each 0 or 1: unlit, paper, two-sided, fogged.
uniform vec4 uFinish; // x: gloss.

varying vec4 vShade; // The colour out of the sun, and the opacity.
varying vec3 vSunlit; // What the sun adds.
varying vec2 vUv;
varying vec3 vShadow;
// On a bumped surface these are in the frame of its normal map.
varying vec3 vNormal;
varying vec3 vToSun;
varying vec3 vToEye;

// Light is summed on the screen's scale, on which it falls off more gently than the cosine does.
float sunShare(float cosine) {
    float facing = saturate(cosine);
    return facing * 1.6 / (facing + 0.6);
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTangent;
layout(location = 5) in mat3x4 aRows;

vec3 lamplight(int lamp, vec3 place, vec3 normal) {
    vec3 toLamp = (lampPlaces[lamp].xyz - place) * lampPlaces[lamp].w;
    float reach = saturate(1.0 - dot(toLamp, toLamp));
    return lampColors[lamp].rgb * reach * reach * (0.6 + 0.4 * dot(normal, normalize(toLamp + 1e-5)));
}

void main() {
    vec3 place = vec4(aPosition, 1.0) * aRows;
    gl_Position = toClip * vec4(place, 1.0);
    vUv = aUv * uTiling.xy + uTiling.zw;

    // The cofactors keep a normal square to its surface under any scale.
    mat3 rows = mat3(aRows);
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    vec3 normal = aNormal * cofactors * sign(dot(rows[0], cofactors[0]));
    normal *= inversesqrt(dot(normal, normal) + 1e-30);
    vec3 toEye = eye - place;
    if (uKind.z > 0.0 && dot(normal, toEye) < 0.0) normal = -normal;

    float cosine = dot(normal, toSun);
    vec3 ambient = mix(fromBelow, fromAbove, normal.y * 0.5 + 0.5);
    // What is turned from the sun gets some of it back from the ground, and more on one side than the other.
    ambient += sunlight * (saturate(0.25 - cosine) * 0.5 + normal.x * 0.08) * (1.0 - abs(normal.y));
    float share = sunShare(cosine);
    if (uKind.y > 0.0) {
        // Paper takes the whole sky's light, and the sun's from either side.
        ambient = mix(fromAbove, vec3(dot(fromAbove, vec3(0.38))), 0.6);
        share = 0.35 + 0.55 * sunShare(abs(cosine));
    }
    ambient += lamplight(0, place, normal) + lamplight(1, place, normal);

    vec4 color = aColor * uColor;
    vShade = vec4(color.rgb * mix(ambient, vec3(1.0), uKind.x), color.a);
    vSunlit = color.rgb * sunlight * (1.0 - uKind.x);

#ifdef BUMPED
    vec3 tangent = aTangent.xyz * rows;
    tangent *= inversesqrt(dot(tangent, tangent) + 1e-30);
    mat3 frame = mat3(tangent, cross(normal, tangent) * aTangent.w, normal);
    vToSun = toSun * frame;
    vToEye = toEye * frame;
#else
    vSunlit *= share;
    vNormal = normal;
    vToEye = toEye;
#endif

#ifdef SHADOWED
    // Looking the shadow up from a little off the surface, on its sunny side, keeps it from shading itself.
    vec3 lifted = place + (normal * sign(cosine) * (2.0 - abs(cosine)) + toSun * 0.5) * shadowTexelMetres;
    vShadow = (toShadowClip * vec4(lifted, 1.0)).xyz;
#endif
}
#else

float sunReaching() {
#ifdef SHADOWED
    vec3 at = vShadow * 0.5 + 0.5;
#ifdef SOFT
    vec3 a = vec3(0.9, 0.4, 0.0) * shadowTexel, b = vec3(-0.4, 0.9, 0.0) * shadowTexel;
    float lit = 0.25 * (texture(uShadowMap, at + a) + texture(uShadowMap, at - a) +
                        texture(uShadowMap, at + b) + texture(uShadowMap, at - b));
#else
    float lit = texture(uShadowMap, at);
#endif
    // Shadows fade out toward the edge of the map.
    vec3 out3 = vec3(abs(vShadow.xy), vShadow.z);
    return max(lit, saturate(max(max(out3.x, out3.y), out3.z) * 6.0 - 5.0));
#else
    return 1.0;
#endif
}

void main() {
#ifdef TEXTURED
    vec4 paint = texture(uPicture, vUv, textureBias);
#else
    vec4 paint = vec4(1.0);
#endif
#ifdef CUTOUT
    // The edge is made one pixel wide, and its opacity then chooses how many samples it covers.
    paint.a = saturate((paint.a - 0.5) / (fwidth(paint.a) + 0.01) + 0.6);
    // A body that fades, as the player's does when the eye comes close or a passer-by's before it, dissolves
    // as far as it is faded, in a pattern fixed to the screen, and so never shows its own inside.
    float dissolved = 1.0 - vShade.a;
    // So do leaves, fronds and washing before the eye, rather than fill the view or hide the player: all
    // nearer than the clearing, thinning out to its far side. In a view without perspective nothing stands
    // before the eye.
    float ahead = clearing.z > 0.0 ? 1.0 / gl_FragCoord.w : clearing.y;
    float thinned = saturate((clearing.y - ahead) / (clearing.y - clearing.x));
    if (uFinish.y > 0.0) dissolved = max(dissolved, thinned);
    if (paint.a * vShade.a < 0.1) discard;
    if (dissolved > 0.0) {
        // Each pixel keeps as many of its samples as it is opaque, the rest spread over the screen, so
        // that what lies behind shows through every pixel alike and the thing reads as thinning out.
        float pattern = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
        float kept = floor((1.0 - dissolved) * paint.a * clearing.w + pattern);
        if (kept < 1.0) discard;
        paint.a = kept / clearing.w;
    }
#endif

    float sun = sunReaching();
#ifdef BUMPED
    vec3 normal = texture(uSecond, vUv, textureBias).xyz * 2.0 - 1.0;
    vec3 sunward = vToSun;
    sun *= saturate(sunward.z * 12.0);
    // The relief shows in the shade as well, lit from the top of the texture.
    vec3 color = vShade.rgb * (1.0 - 0.2 * normal.y) + vSunlit * (sun * sunShare(dot(normal, sunward)));
#else
    vec3 color = vShade.rgb + vSunlit * sun;
#endif
    color *= paint.rgb;

#ifdef GLOSSY
#ifndef BUMPED
    vec3 normal = vNormal;
    vec3 sunward = toSun;
#endif
    normal = normalize(normal);
    vec3 toEye = normalize(vToEye);
    float highlight = saturate(dot(normal, normalize(toEye + sunward)));
    highlight /= 70.0 - 69.0 * highlight;
    float grazing = 1.0 - saturate(dot(normal, toEye));
    color = mix(color, fog.rgb, uFinish.x * 0.45 * grazing * grazing * grazing);
    color += sunlight * (2.0 * uFinish.x * sun * highlight * highlight * saturate(dot(normal, sunward) * 8.0));
#endif

    float depth = fogPerMetre / gl_FragCoord.w;
#ifdef CUTOUT
    // What is faded has been dissolved already, and is not thinned a second time by its samples.
    float opacity = paint.a;
#else
    float opacity = paint.a * vShade.a;
#endif
    pixel = vec4(mix(color, fog.rgb, fog.a * uKind.w * depth / (depth + 1.0) * saturate(depth * 2.4)), opacity);
}
#endif
