// The family of presentations that a story is read in.
#pragma once

namespace ScriptEngine {

enum class E_PlayMode { normal = 1, novel };

}  // namespace ScriptEngine
