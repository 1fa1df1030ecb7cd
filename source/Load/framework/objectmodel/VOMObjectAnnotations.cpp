// An object's tags and display attributes.

#include "framework/objectmodel/VOMObject.h"

namespace ZEL::VOM {
namespace {

// Each call reads a fresh copy, so a change to the result is lost unless it is written back as
// annotate does.
Annotations annotationsOf(const VOMObject& object) {
    Annotations annotations;
    requireOk(object.stored().readAnnotations(annotations));
    return annotations;
}

// Every setter in the file comes through here. Tags and display attributes are read and written as
// one record, so a change to one carries the other along untouched. If the read or the change
// raises, nothing is written.
template <class Change>
void annotate(const VOMObject& object, Change change) {
    Annotations annotations = annotationsOf(object);
    change(annotations);
    requireOk(object.stored().writeAnnotations(annotations));
}

// The pointer to member selects which flag to switch; the value that belongs to it stays as it is.
void setDisplayFlag(const VOMObject& object, bool DisplayAttributes::*flag, bool on) {
    annotate(object, [&](Annotations& annotations) { annotations.display.*flag = on; });
}

// Value and flag go out in a single write, so storage does not see the new value without its flag:
// a transparency of 50 is stored together with transparencySet = true. T is deduced from both
// member and value, so their types must match exactly.
template <class T>
void setDisplayValue(const VOMObject& object, T DisplayAttributes::*member, bool DisplayAttributes::*flag, T value) {
    annotate(object, [&](Annotations& annotations) {
        annotations.display.*member = value;
        annotations.display.*flag = true;
    });
}

} // namespace

// Adds the tag or overwrites the value already filed under that name.
void VOMObject::setTag(const UnicodeString& name, const ZELAny_22_3& value) {
    annotate(*this, [&](Annotations& annotations) { annotations.tags[name] = value; });
}

// The index operator may insert an empty value for an unknown name, but only into the temporary
// copy, which is never written back.
ZELAny_22_3 VOMObject::getTag(const UnicodeString& name) { return annotationsOf(*this).tags[name]; }

// Writes the record back even if the name was not there.
void VOMObject::removeTag(const UnicodeString& name) {
    annotate(*this, [&](Annotations& annotations) { annotations.tags.erase(name); });
}

void VOMObject::getTags(ZELSequence<UnicodeString>& names, ZELSequence<ZELAny_22_3>& values) {
    // Read before the outputs are cleared, so a failed read leaves the caller's sequences intact.
    const Annotations annotations = annotationsOf(*this);
    names.clear();
    values.clear();
    // Both sequences grow in step, so the value at a position belongs to the name at the same
    // position.
    for (const auto& [name, value] : annotations.tags) {
        names.append(name);
        values.append(value);
    }
}

DisplayAttributes VOMObject::getDisplayAttributes() { return annotationsOf(*this).display; }

void VOMObject::setDisplayAttributes(const DisplayAttributes& attributes) {
    annotate(*this, [&](Annotations& annotations) { annotations.display = attributes; });
}

void VOMObject::setDisplayColor(std::uint32_t color) {
    setDisplayValue(*this, &DisplayAttributes::color, &DisplayAttributes::colorSet, color);
}

void VOMObject::setDisplayVisibility(std::uint8_t visibility) {
    setDisplayValue(*this, &DisplayAttributes::visibility, &DisplayAttributes::visibilitySet, visibility);
}

void VOMObject::setDisplayRenderStyle(std::uint8_t renderStyle) {
    setDisplayValue(*this, &DisplayAttributes::renderStyle, &DisplayAttributes::renderStyleSet, renderStyle);
}

void VOMObject::setDisplayTransparency(std::uint8_t transparency) {
    setDisplayValue(*this, &DisplayAttributes::transparency, &DisplayAttributes::transparencySet, transparency);
}

void VOMObject::setColorSetFlag(bool on) { setDisplayFlag(*this, &DisplayAttributes::colorSet, on); }
void VOMObject::setVisibilitySetFlag(bool on) { setDisplayFlag(*this, &DisplayAttributes::visibilitySet, on); }
void VOMObject::setRenderStyleSetFlag(bool on) { setDisplayFlag(*this, &DisplayAttributes::renderStyleSet, on); }
void VOMObject::setTransparencySetFlag(bool on) { setDisplayFlag(*this, &DisplayAttributes::transparencySet, on); }

} // namespace ZEL::VOM
