#include "engine/render/gl/mesh_pass.h"

namespace engine::gl {
namespace {

/// As numbered in the shaders. The three rows of a copy's matrix come last.
enum Input : GLuint { Position, Normal, Uv, Tint, Tangent, FirstRow };

/// A smooth surface has no levels of detail to choose from: if it has a gloss, it shines.
bool shines(const Material& material) {
    return material.gloss > 0 && (!material.normalMap || material.detail == SurfaceDetail::BumpedAndGlossy);
}

bool dissolves(const Material& material, float opacity) {
    return material.blend == Blend::Cutout || opacity < 1;
}

/// `plain` leaves out relief and gloss, as for something far off.
unsigned featuresOf(const Material& material, Shadows shadows, bool plain, float opacity) {
    unsigned features = 0;
    if (material.texture) features |= feature::Textured;
    if (dissolves(material, opacity)) features |= feature::Cutout;
    if (material.shading == Shading::Unlit || plain) return features;

    if (material.normalMap && material.detail != SurfaceDetail::Plain) features |= feature::Bumped;
    // A shader costs a software driver a megabyte and, on a first launch, a tenth of a second, so most matt
    // surfaces take the glossy one with a gloss of 0. The commonest kind in a street, textured with nothing
    // else, covers enough of the picture for the highlight's sums to cost more than a shader of its own.
    if (features != feature::Textured || shines(material)) features |= feature::Glossy;
    if (shadows != Shadows::None) features |= feature::Shadowed;
    if (shadows == Shadows::Soft) features |= feature::Soft;
    return features;
}

bool showsBothSides(const Material& material) {
    return material.twoSided || material.shading == Shading::Paper;
}

/// The parts that both a mesh's own vertices and posed ones have.
template <class Record>
void feedShape(std::size_t first) {
    feed(Position, &Record::position, first);
    feed(Normal, &Record::normal, first);
    feed(Tint, &Record::color, first);
}

void feedTangents(const MeshBuffers& buffers) {
    if (!buffers.tangents) return glDisableVertexAttribArray(Tangent);
    glBindBuffer(GL_ARRAY_BUFFER, *buffers.tangents);
    feed(Tangent, &MeshTangent::alongU);
}

void samplePictureWith(GLuint sampler) {
    glBindSampler(static_cast<GLuint>(Unit::Picture), sampler);
}

} // namespace

MeshPass::MeshPass(Device& device) : device_(device) {
    glSamplerParameteri(fading_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void MeshPass::load(const DrawList& list) {
    upload(GL_ARRAY_BUFFER, instances_, list.instances);
    upload(GL_ARRAY_BUFFER, posed_, list.posed);
}

void MeshPass::drawCasters(std::span<const DrawList::Batch> batches) {
    glBindVertexArray(inputs_);
    for (const DrawList::Batch& batch : batches) {
        const Material& material = *batch.material;
        if (!device_.canBind(material.texture)) continue;
        const bool cutOut = material.blend == Blend::Cutout && material.texture;
        Program& program = device_.shaders.use(Shader::Caster, cutOut ? feature::Cutout : 0u);
        if (cutOut) {
            program.set("uTiling", {material.tiling, material.offset});
            device_.bind(Unit::Picture, material.texture);
        }
        draw(batch);
    }
}

void MeshPass::drawSurfaces(std::span<const DrawList::Batch> batches, Shadows shadows) {
    glBindVertexArray(inputs_);
    for (const DrawList::Batch& batch : batches) {
        if (!device_.canBind(batch.material->texture)) continue;
        // Beyond the reach of shadows all is far, and too small for relief or gloss to show. The plainest
        // shaders, which unlit surfaces use too, serve it: a set of shaders fewer is several megabytes fewer
        // in a software driver.
        const bool far = shadows != Shadows::None && !batch.shadowed;
        useMaterial(*batch.material, far ? Shadows::None : shadows, far, batch.opacity);
        draw(batch);
    }
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    samplePictureWith(0);
}

void MeshPass::useMaterial(const Material& material, Shadows shadows, bool plain, float opacity) {
    const unsigned features = featuresOf(material, shadows, plain, opacity);
    Program& program = device_.shaders.use(Shader::Surface, features);
    program.set("uColor", withAlpha(material.color, material.color.a * opacity));
    program.set("uTiling", {material.tiling, material.offset});
    program.set("uKind", {material.shading == Shading::Unlit, material.shading == Shading::Paper,
                          showsBothSides(material), material.fogged && material.blend != Blend::Additive});
    program.set("uFinish",
                {shines(material) ? material.gloss : 0, material.beforeEye == BeforeEye::Dissolves, 0, 0});
    if (features & feature::Textured) device_.bind(Unit::Picture, material.texture);
    samplePictureWith(features & feature::Bumped ? fading_ : 0u);
    if (features & feature::Bumped) device_.bind(Unit::Second, material.normalMap);
    setEnabled(GL_SAMPLE_ALPHA_TO_COVERAGE, dissolves(material, opacity));
    glBlendFunc(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void MeshPass::draw(const DrawList::Batch& batch) {
    const MeshBuffers& buffers = device_.buffersOf(*batch.mesh, batch.material->normalMap != nullptr);
    feedTangents(buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    feed(Uv, &MeshVertex::uv);
    if (batch.firstPosed == DrawList::Unposed) {
        feedShape<MeshVertex>(0);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, posed_);
        feedShape<PosedVertex>(batch.firstPosed);
    }

    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint row = 0; row < std::tuple_size_v<DrawList::Instance>; ++row) {
        glEnableVertexAttribArray(FirstRow + row);
        glVertexAttribDivisor(FirstRow + row, 1);
        glVertexAttribPointer(FirstRow + row, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                              bytesIn(batch.firstInstance * sizeof(DrawList::Instance) + row * sizeof(Vec4)));
    }

    setEnabled(GL_CULL_FACE, !showsBothSides(*batch.material));
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    device_.drawTriangles(0, (*batch.mesh)->indices.size(), batch.instanceCount);
}

} // namespace engine::gl
