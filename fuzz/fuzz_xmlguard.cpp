#include "fuzzsupport.h"

#include "foundation/readguard.h"

#include <QDomDocument>

namespace {

// How deep the tree nests its elements (and entity references, which it keeps as nodes of their
// own), walked without recursion so that the measure itself cannot overflow the stack.
int treeDepth(const QDomDocument &document)
{
    int deepest = 0;
    int depth = 0;
    QDomNode node = document.firstChild();
    while (!node.isNull()) {
        const bool level = node.isElement() || node.isEntityReference();
        if (level)
            deepest = qMax(deepest, depth + 1);
        if (level && !node.firstChild().isNull()) {
            ++depth;
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull()) {
            node = node.parentNode();
            if (!node.isNull() && (node.isElement() || node.isEntityReference()))
                --depth;
            if (node.isDocument())
                return deepest;
        }
        if (!node.isNull())
            node = node.nextSibling();
    }
    return deepest;
}

} // namespace

// Hands the input to the read guard as bytes for the document tree. Whatever the guard lets
// through, the tree's parser must nest no deeper than the guard's limit, whatever markup hides
// tags from a simpler count (instructions, comments, CDATA, document types, references): the
// tree is built and freed recursively, and a file nested some ten thousand levels overflowed the
// stack once it was past the guard. This shows a guard that miscounts on small inputs, long
// before they grow deep enough to crash a reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    if (!ReadGuard::xmlRefusal(bytes, ReadGuard::XmlUse::Tree).isEmpty())
        return 0;
    QDomDocument document;
    if (!document.setContent(bytes))
        return 0;
    Fuzz::check(treeDepth(document) <= ReadGuard::MaxTreeDepth, "the guard passes no tree nested deeper than its limit");
    return 0;
}
