#include "games/cube/quick3d/shader_compiler_warm_up.h"

#include <QtShaderTools/private/qshaderbaker_p.h>

namespace cube {
namespace {

void CompileEmptyShader() {
  QShaderBaker baker;
  baker.setGeneratedShaders({{QShader::SpirvShader, QShaderVersion(100)}});
  baker.setGeneratedShaderVariants({QShader::StandardShader});
  // The tables are built for each language version, all stages at once: this is the version of Qt Quick 3D's shaders.
  baker.setSourceString("#version 440\nvoid main() { gl_Position = vec4(0.0); }\n", QShader::VertexStage);
  // A failure costs only the time that this would have saved.
  baker.bake();
}

}  // namespace

ShaderCompilerWarmUp::ShaderCompilerWarmUp(QObject* parent) : QObject(parent), worker_(CompileEmptyShader) {}

}  // namespace cube
