# Compile options of every build of the project, the fuzzing build included.

# Floating-point results must not depend on the optimiser: no fused
# multiply-add contraction, never fast-math.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)
# GCC 12's optimiser reports impossible overlaps in std::string's own copy
# when a literal is prepended ("x" + s); the report is about the library, not
# about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
