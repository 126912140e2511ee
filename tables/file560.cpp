#include "tables/file560.h"

#include "core/failures.h"
#include "core/messages.h"
#include "tables/codecpass.h"

#include <string>

namespace tables {

namespace {

const file560*& livetable() {
  static const file560* table = nullptr;
  return table;
}

constexpr std::int16_t attacks = 44;

// Item 560 adds the byte form of Defense and the name block to the passes.
struct reading : decodepass {
  void defense(std::int16_t& d) {
    const std::uint8_t b = codec.read_byte();
    d = static_cast<std::int16_t>(b > 128 ? b - 256 : b);
  }
  // Each zero byte ends a name. What lies behind the 44th name's zero byte
  // is no attack's name; it is kept as it stands, for the encode.
  void names(recordtable<attack, 44>& table, core::ItemBytes& behind) {
    for (std::int16_t k = 1; k <= attacks; ++k)
      table.row(k).name.clear();
    behind.clear();
    std::int16_t counter = 1;
    for (std::size_t i = 0; i < file560::nameblocksize; ++i) {
      const std::uint8_t b = codec.read_byte();
      if (counter > attacks)
        behind.push_back(b);
      else if (b == 0)
        ++counter;
      else
        table.row(counter).name.push_back(static_cast<char>(b));
    }
  }
};

struct writing : encodepass {
  void defense(std::int16_t d) {
    const std::int32_t b = d < 0 ? d + 256 : d;
    if (b < 0 || b > 255)
      throw core::RangeFailure("attack defense does not fit its byte");
    codec.write_byte(static_cast<std::uint8_t>(b));
  }
  // The caller has made sure the names leave room for at least one fill byte.
  // The bytes kept behind the 44th name follow it again, as long as edits
  // have not grown the names into their room; zeros fill the rest.
  void names(recordtable<attack, 44>& table, const core::ItemBytes& behind) {
    std::size_t written = 0;
    for (std::int16_t k = 1; k <= attacks; ++k) {
      for (char c : table.row(k).name)
        // A zero byte inside a name would end it early and shift every later name.
        codec.write_byte(c == '\0' ? '?' : static_cast<std::uint8_t>(c));
      codec.write_byte(0);
      written += table.row(k).name.size() + 1;
    }
    std::size_t kept = behind.size();
    while (kept > 0 && behind[kept - 1] == 0)
      --kept;
    if (written + kept <= file560::nameblocksize)
      for (std::size_t i = 0; i < kept; ++i, ++written)
        codec.write_byte(behind[i]);
    for (; written < file560::nameblocksize; ++written)
      codec.write_byte(0);
  }
};

} // namespace

file560::file560(core::ItemStore& store) : layouttable(store) {
  if (!livetable())
    livetable() = this;
}

file560::file560(core::ItemStore& store, scratch) : layouttable(store) {}

file560::~file560() {
  if (livetable() == this)
    livetable() = nullptr;
}

const file560* file560::live() {
  return livetable();
}
void file560::setlive(const file560* table) {
  livetable() = table;
}

attack& file560::attack(std::int16_t n) {
  return attacks_.row(n);
}
Combo& file560::Combo(std::int16_t n) {
  return combos_.row(n);
}
Spell& file560::Spell(std::int16_t n) {
  return spells_.row(n);
}
std::int32_t file560::rect(std::int16_t n) const {
  return rowof(rect_, n);
}
std::uint8_t file560::rune(std::int16_t n) const {
  return rowof(rune_, n);
}
void file560::setrune(std::int16_t n, std::uint8_t v) {
  rowof(rune_, n) = v;
}
std::uint8_t file560::runemultiplier(std::int16_t n) const {
  return rowof(runemultiplier_, n);
}
void file560::setrunemultiplier(std::int16_t n, std::uint8_t v) {
  rowof(runemultiplier_, n) = v;
}
std::uint8_t file560::byte20194(std::int16_t n) const {
  return rowof(byte20194_, n);
}

std::string file560::attackname(std::int16_t n) const {
  const tables::attack* record = attacks_.find(n);
  return record ? record->name : std::string();
}

template <class Pass> void file560::sections(Pass& pass) {
  for (auto& w : rect_)
    pass.word(w);
  for (auto& b : byte20194_)
    pass.byte(b);
  // The attacks lie column by column: all 44 values of one member, then the next.
  for (auto member : {&tables::attack::Exp, &tables::attack::Skill})
    for (std::int16_t k = 1; k <= attacks; ++k)
      pass.byte(attacks_.row(k).*member);
  for (std::int16_t k = 1; k <= attacks; ++k)
    pass.defense(attacks_.row(k).Defense);
  for (auto member : {&tables::attack::Stamina, &tables::attack::HitProb, &tables::attack::Damage,
                      &tables::attack::Fatigue})
    for (std::int16_t k = 1; k <= attacks; ++k)
      pass.byte(attacks_.row(k).*member);
  pass.names(attacks_, behindnames_);
  for (std::int16_t k = 1; k <= combos_.rows; ++k) {
    auto& c = combos_.row(k);
    for (auto member :
         {&tables::Combo::attack1, &tables::Combo::attack2, &tables::Combo::attack3, &tables::Combo::Byte4,
          &tables::Combo::Byte5, &tables::Combo::byte6, &tables::Combo::Unused1, &tables::Combo::Unused2})
      pass.byte(c.*member);
  }
  pass.word(rawword_);
  for (std::int16_t k = 1; k <= spells_.rows; ++k) {
    auto& s = spells_.row(k);
    for (auto member : {&tables::Spell::Rune1, &tables::Spell::Rune2, &tables::Spell::Rune3,
                        &tables::Spell::Rune4, &tables::Spell::Difficulty, &tables::Spell::Skill})
      pass.byte(s.*member);
    pass.word(s.word6);
  }
  for (auto& b : runemultiplier_)
    pass.byte(b);
  for (auto& b : rune_)
    pass.byte(b);
}

void file560::read() {
  readback<reading>([this](auto& pass) { sections(pass); });
}

void file560::update() {
  // A refusal leaves itemdata empty.
  itemdata.clear();
  itemloc = 1;
  std::size_t total = 0;
  for (std::int16_t k = 1; k <= attacks; ++k)
    total += attacks_.row(k).name.size() + 1;
  if (total >= nameblocksize) {
    core::showmessage("Error: Attacks total name length too large!\r\rTotal characters:  " +
                      std::to_string(total) + "/300");
    return;
  }
  writeback<writing>([this](auto& pass) { sections(pass); });
}

void file560::check(const core::ItemBytes& bytes) const {
  file560 trial(store, scratch{});
  trial.load(bytes);
}

void file560::load(const core::ItemBytes& bytes) {
  itemdata = bytes;
  itemloc = 0;
  read();
}

} // namespace tables
