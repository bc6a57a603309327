/*
 * Passes each scene element straight to immediate-mode OpenGL, so a context must be current.
 */
#include "graphic/gl_list_sink.h"

#include <GL/gl.h>

namespace zorvak {

// Stays in force for later geometry until replaced, and applies to both faces.
void GlListSink::Material(const SceneMaterial& material) {
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.shininess);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material.ambient_diffuse.data());
}

// Must precede its polygon, as vertices take the current normal.
void GlListSink::Normal(const ScenePoint& normal) { glNormal3f(normal.x, normal.y, normal.z); }

void GlListSink::Polygon(std::span<const ScenePoint> corners) {
  // OpenGL expects the corners in order around a convex outline.
  glBegin(GL_POLYGON);
  for (const ScenePoint& p : corners) glVertex3f(p.x, p.y, p.z);
  glEnd();
}

void GlListSink::Line(const ScenePoint& from, const ScenePoint& to) {
  glBegin(GL_LINES);
  glVertex3f(from.x, from.y, from.z);
  glVertex3f(to.x, to.y, to.z);
  glEnd();
}

}  // namespace zorvak
