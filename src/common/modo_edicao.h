#pragma once

class QWidget;

namespace prestador {

// Puts a window's controls in viewing state (Desabilita) or editing state
// (Abilita):
// - entry controls (edits, combo boxes, date and number boxes, memos) are
//   disabled and painted light grey in viewing, enabled and painted in the
//   window colour in editing; viewing also clears the choice of combo boxes
//   that are not bound to a field (property "campo"); memos with tag 99 are
//   left alone;
// - check boxes, checkable groups and tool buttons follow the same state;
// - grids are enabled in viewing and disabled in editing, or the opposite
//   with tag 2; an enabled grid is pale yellow, a disabled one the face colour
//   (tag 55 swaps the colours);
// - push buttons named BtnOk, BtnCancelar or BtnCancel are enabled only in
//   editing, every other push button only in viewing; tag 2 inverts the rule.
// The tag is the widget's dynamic property "tag" (an integer).
void Desabilita(QWidget* X);
void Abilita(QWidget* X);

}  // namespace prestador
