#pragma once

#include "editors/placement/distancepalettes.h"
#include "mainwindow/editorregistry.h"

#include <QPointer>

#include <array>
#include <cstdint>

namespace ui {
class ColourSwatch;
class TextBox;
} // namespace ui

namespace editors {

class CustomPaletteEditor;

// A window that opens custom-palette editors: it takes the edited tables back
// on the editor's Ok, stores them into item 558's live records at once and
// redraws its view.
class CustomPaletteOpener {
public:
  virtual void returnCustomPaletteEditor(CustomPaletteEditor& window) = 0;

protected:
  ~CustomPaletteOpener() = default;
};

// Edits one pair of distance palettes (the D2 and the D3 table of one kind
// of graphic): a new window for every request, deleted when it closes. Ok
// hands both tables to the opener; when the opener is gone by then, the
// editor stores them into item 558 itself, so that they are never lost.
class CustomPaletteEditor final : public mainwindow::EditorWindow {
  Q_OBJECT

public:
  CustomPaletteEditor();

  // num 1 to 16: the entry for colour num - 1.
  void setd2palette(std::int16_t num, std::uint8_t val);
  std::uint8_t getd2palette(std::int16_t num) const;
  void setd3palette(std::int16_t num, std::uint8_t val);
  std::uint8_t getd3palette(std::int16_t num) const;
  // Both tables as edited.
  DistanceTables edited() const { return {d2palette, d3palette}; }
  void init() override;

  // Which kind of window opened the editor (1 to 4, DistanceKind) and that window.
  std::int16_t returnTo = 0;
  void setopener(QWidget& window, CustomPaletteOpener& opener);

  std::array<ui::ColourSwatch*, 16> MasterColorButton{};
  std::array<ui::TextBox*, 16> D2Color{};
  std::array<ui::ColourSwatch*, 16> D2ColorButton{};
  std::array<ui::TextBox*, 16> D3Color{};
  std::array<ui::ColourSwatch*, 16> D3ColorButton{};

private:
  void Ok_Click();

  DistancePalette d2palette{};
  DistancePalette d3palette{};
  QPointer<QWidget> openerwindow;
  CustomPaletteOpener* opener = nullptr;
  bool subchange = false;
};

// The opener's side of an "Edit Palette" click: a new editor with the kind's
// tables of item 558, answering to opener, shown without blocking.
CustomPaletteEditor* opencustompaletteeditor(QWidget& window, CustomPaletteOpener& opener, DistanceKind kind);

} // namespace editors
