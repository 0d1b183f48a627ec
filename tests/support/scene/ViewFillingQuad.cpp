/*
 * Saves both the projection and modelview matrices and loads identity into each, so the quad's
 * corners at -1 and 1 reach the view's edges; it then draws the quad and pops both matrices.
 */
#include "tests/support/scene/ViewFillingQuad.h"

#include "scene/GLContext.h"

void DrawViewFillingQuad() {
  TGLCalls& gl = GL();
  for (const GLenum matrix : {GL_PROJECTION, GL_MODELVIEW}) {
    gl.MatrixMode(matrix);
    gl.PushMatrix();
    gl.LoadIdentity();
  }
  gl.Begin(GL_QUADS);
  gl.TexCoord2f(0, 0);
  gl.Vertex3f(-1, -1, 0);
  gl.TexCoord2f(1, 0);
  gl.Vertex3f(1, -1, 0);
  gl.TexCoord2f(1, 1);
  gl.Vertex3f(1, 1, 0);
  gl.TexCoord2f(0, 1);
  gl.Vertex3f(-1, 1, 0);
  gl.End();
  // Pops each stack that was pushed above, so the caller's matrices and the modelview mode are in
  // force again.
  for (const GLenum matrix : {GL_PROJECTION, GL_MODELVIEW}) {
    gl.MatrixMode(matrix);
    gl.PopMatrix();
  }
}
