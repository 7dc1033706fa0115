#include "games/cube/quick3d/shader_compiler_warm_up.h"

#include <QtShaderTools/private/qshaderbaker_p.h>
#include <utility>

namespace cube {
namespace {

// The tables are kept for each language version and stage, so these are written as Qt Quick 3D writes its own.
constexpr std::pair<const char*, QShader::Stage> SHADERS[]{
    {"#version 440\nvoid main() { gl_Position = vec4(0.0); }\n", QShader::VertexStage},
    {"#version 440\nlayout(location = 0) out vec4 color;\nvoid main() { color = vec4(0.0); }\n",
     QShader::FragmentStage},
};

void CompileEmptyShaders() {
  for (const auto& [source, stage] : SHADERS) {
    QShaderBaker baker;
    baker.setGeneratedShaders({{QShader::SpirvShader, QShaderVersion(100)}});
    baker.setGeneratedShaderVariants({QShader::StandardShader});
    baker.setSourceString(source, stage);
    // A failure costs only the time that this would have saved.
    baker.bake();
  }
}

}  // namespace

ShaderCompilerWarmUp::ShaderCompilerWarmUp(QObject* parent) : QObject(parent), worker_(CompileEmptyShaders) {}

}  // namespace cube
