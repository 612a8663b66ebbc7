/*
 * Turns parsed statements into a Drawing by recursion. Block prepares the arguments of each
 * statement in order, Run decides what its command means, and commands with children return to
 * Block with a changed frame, round or palette. Those changes travel in a Scope passed by value,
 * so they end with the block that made them. The canvas and the plans, in contrast, sit in one
 * Drawing that the whole walk shares.
 */
#include "bake/furniture/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/furniture/arguments.h"
#include "bake/furniture/shapes.h"

namespace lunora::bake::furniture {
namespace {

constexpr int kDeepestNesting = 32;

/// What a statement inherits from the blocks around it.
struct Scope {
  Frame frame;
  const Palette* palette;
  /// The sum of the counters of the repeats, which chooses among a word's alternatives.
  int round = 0;
  int depth = 0;
};

glm::mat4 Turned(const glm::mat4& matrix, float degrees, glm::vec3 axis) {
  return glm::rotate(matrix, glm::radians(degrees), axis);
}

/// Applies the options that turn and scale a block.
void Adjust(glm::mat4& matrix, Arguments& arguments) {
  // Each call multiplies on the right, so a point meets the steps in reverse: scale first, then
  // lean, tilt and turn. With scale=2 and stretch=1.5, x grows by 3 but y and z by 2.
  matrix = Turned(matrix, arguments.Option("turn", 0), {0, 0, 1});
  matrix = Turned(matrix, arguments.Option("tilt", 0), {1, 0, 0});
  matrix = Turned(matrix, arguments.Option("lean", 0), {0, 1, 0});
  const glm::vec3 stretch(arguments.Option("stretch", 1), 1, 1);
  matrix = glm::scale(matrix, arguments.Option("scale", 1) * stretch);
}

/// The axes of a plane: x to the right, y up and z out of it.
glm::mat4 Plane(Arguments& arguments) {
  const auto axes = [](glm::vec3 x, glm::vec3 y, glm::vec3 z, glm::vec3 origin) {
    // The axes and the origin become the columns of the matrix. Under "front 2" the local point
    // (1, 3, 0) lands at (1, 2, 3), under "side 2" at (2, 1, 3).
    return glm::mat4(glm::mat4x3(x, y, z, origin));
  };
  const std::string name = arguments.Word();
  if (name == "top") return axes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, arguments.Number()});
  if (name == "front") return axes({1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, arguments.Number(), 0});
  if (name == "side") return axes({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {arguments.Number(), 0, 0});
  if (name == "view") return axes({0.5F, -0.5F, 0}, {0, 0, 1}, {0.5F, 0.5F, 0}, arguments.Triple());
  arguments.Fail("no such plane: " + name);
}

/// Walks the statements of one piece, following its blocks and handing its shapes to the brush.
class Painter {
 public:
  Painter(Drawing& drawing, const Parts& parts) : drawing_(drawing), parts_(parts) {}

  void Block(std::span<const Statement> statements, Scope scope) {
    ++scope.depth;
    for (const Statement& statement : statements) {
      Arguments arguments(statement, scope.round);
      // Without this limit a part that names itself would recurse until the stack ran out.
      if (scope.depth > kDeepestNesting) arguments.Fail("a part contains itself");
      const float alpha = arguments.Option("alpha", 1);
      if (alpha < 1) drawing_.canvas.BeginFade(alpha);
      try {
        Run(statement, arguments, scope);
      } catch (const std::invalid_argument& error) {
        // A ScriptError is a runtime_error, not an invalid_argument, so one from a nested
        // statement passes by here and keeps its inner place.
        arguments.Fail(error.what());
      }
      if (alpha < 1) drawing_.canvas.End();
      // Run and what it calls still read from these arguments, so this has to come after them.
      arguments.Finish();
    }
  }

 private:
  void Run(const Statement& statement, Arguments& arguments, Scope scope) {
    glm::mat4& matrix = scope.frame.matrix;
    // Built-in commands win over parts, and parts over shapes: a part called "box" hides the shape
    // of that name.
    if (statement.command == "at" || statement.command == "on") {
      matrix = statement.command == "at" ? glm::translate(matrix, arguments.Point())
                                         : matrix * Plane(arguments);
      Adjust(matrix, arguments);
      Block(statement.children, scope);
    } else if (statement.command == "repeat") {
      Repeat(statement, arguments, scope);
    } else if (statement.command == "mirror") {
      Block(statement.children, scope);
      // The first copy is painted before the matrix changes, the second flipped about the given x.
      // With 3, what stood at x = 1 reappears at 2 * 3 - 1 = 5.
      matrix = glm::scale(glm::translate(matrix, {2 * arguments.Number(), 0, 0}), {-1, 1, 1});
      Block(statement.children, scope);
    } else if (const auto part = parts_.find(statement.command); part != parts_.end()) {
      Part(part->second, arguments, scope);
    } else {
      Shape(statement, arguments, scope);
    }
  }

  void Repeat(const Statement& statement, Arguments& arguments, Scope scope) {
    const auto count = static_cast<int>(arguments.Number());
    const glm::vec3 step = arguments.HasNumber() ? arguments.Point() : glm::vec3();
    const float turn = arguments.Option("turn", 0);
    const auto skip = static_cast<int>(arguments.Option("skip", 1));
    for (int i = 0; i < count; ++i) {
      Block(statement.children, scope);
      // The step is taken in the frame already turned by earlier rounds. With step (1, 0) and
      // turn=90, the copies stand at (0, 0), (1, 0) and (1, 1).
      scope.frame.matrix = Turned(glm::translate(scope.frame.matrix, step), turn, {0, 0, 1});
      scope.round += skip;
    }
  }

  void Part(std::span<const Statement> body, Arguments& arguments, Scope scope) {
    scope.frame.matrix = glm::translate(scope.frame.matrix, arguments.Point());
    Adjust(scope.frame.matrix, arguments);
    Palette tinted = *scope.palette;
    // The word is looked up before the slot is overwritten. The tinted palette lives on this stack
    // frame, which outlasts the Block call that uses it.
    if (arguments.HasWord()) tinted["tint"] = ParseColour(arguments.Word(), tinted);
    scope.palette = &tinted;
    Block(body, scope);
  }

  void Shape(const Statement& statement, Arguments& arguments, const Scope& scope) {
    const Contour face =
        PaintShape(statement.command, arguments, drawing_, scope.frame, *scope.palette);
    if (statement.children.empty()) return;
    if (face.empty()) arguments.Fail("this shape takes no pattern");
    // A pattern may overshoot its face, so its solids are no part of the piece's plan.
    const size_t solids = drawing_.plans.size();
    drawing_.canvas.BeginClip(face);
    // The pattern is painted in the frame of the statement, not relative to the corner or centre
    // of its shape.
    Block(statement.children, scope);
    drawing_.canvas.End();
    drawing_.plans.resize(solids);
  }

  Drawing& drawing_;
  const Parts& parts_;
};

}  // namespace

Drawing Paint(std::span<const Statement> body, const Palette& palette, const Parts& parts) {
  Drawing drawing;
  Painter(drawing, parts).Block(body, {.palette = &palette});
  return drawing;
}

}  // namespace lunora::bake::furniture
