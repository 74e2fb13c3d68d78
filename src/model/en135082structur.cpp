/*
 * Loads an XML observation-code catalogue into a map of two-letter types, each holding its codes
 * with characterisation options and quantification kinds, and answers lookups against it.
 * readCatalogFile walks the root's children and hands each "type" to readCatalogType, which fills
 * its codes through readCatalogOptions and readCatalogQuantities; "texte" lists go into maps the
 * caller supplies. Queries find the type by the code's first two characters and the code by an
 * index that findSubtype stores; subtype refuses an index that names another code. Options are
 * shown as "token - text" entries and turned back into tokens by matching their text.
 */
#include "model/en135082structur.h"

#include "model/modellog.h"

#include "model/modelutils.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtDebug>

using namespace ModelUtils;

namespace {

// Compares only the local name, so a namespace prefix in the file does not change the match.
bool isNamed(const QXmlStreamReader &reader, const char *name)
{
    return reader.name() == QLatin1String(name);
}

// The entry format that entryText takes apart: token "A" with text "Riss" gives "A - Riss".
QString optionEntry(const NormCatalogOption &option)
{
    return option.token + QStringLiteral(" - ") + option.text;
}

} // namespace

// --- reading

bool EN135082Structur::readCatalogFile(const QString &path, const OptionLists &lists)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcModel) << "catalogue" << path << "cannot be opened:" << file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    // The first start element is the root; a document without one skips the loop, and hasError
    // alone decides the result.
    if (reader.readNextStartElement()) {
        // The root's name differs between the standards and is not checked.
        while (reader.readNextStartElement()) {
            if (isNamed(reader, "type")) {
                readCatalogType(reader);
            } else if (isNamed(reader, "texte")) {
                while (reader.readNextStartElement()) {
                    // A list name missing from lists gives a null pointer from value(), so that
                    // list is skipped; a named list is filled in place through the caller's
                    // pointer.
                    QMap<QString, QString> *list = lists.value(reader.name().toString());
                    if (list)
                        readOptionList(reader, reader.name().toString(), *list);
                    else
                        reader.skipCurrentElement();
                }
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // Reached both at the normal end and when readNextStartElement stopped on malformed input;
    // types read before that point stay in the catalogue.
    if (reader.hasError()) {
        qCWarning(lcModel) << "catalogue" << path << "line" << reader.lineNumber() << "column" << reader.columnNumber() << ":"
                   << reader.errorString();
        return false;
    }
    return true;
}

// Children may come in any order and unknown ones are skipped; a type without a "token" child is
// stored under an empty key.
void EN135082Structur::readCatalogType(QXmlStreamReader &reader)
{
    NormCatalogType type;
    while (reader.readNextStartElement()) {
        if (isNamed(reader, "token")) {
            readTextElement(reader, type.token);
        } else if (isNamed(reader, "text")) {
            readTextElement(reader, type.text);
        } else if (isNamed(reader, "subtype")) {
            NormCatalogSubtype sub;
            while (reader.readNextStartElement()) {
                if (isNamed(reader, "token")) {
                    readTextElement(reader, sub.token);
                } else if (isNamed(reader, "text")) {
                    readTextElement(reader, sub.text);
                } else if (isNamed(reader, "character1")) {
                    readCatalogOptions(reader, sub.character1);
                } else if (isNamed(reader, "character2")) {
                    readCatalogOptions(reader, sub.character2);
                } else if (isNamed(reader, "quantify1")) {
                    readCatalogQuantities(reader, sub.quantify1);
                } else if (isNamed(reader, "quantify2")) {
                    readCatalogQuantities(reader, sub.quantify2);
                } else if (isNamed(reader, "position")) {
                    readIntElement(reader, sub.position);
                } else if (isNamed(reader, "extend")) {
                    QString text;
                    readTextElement(reader, text);
                    // Only the exact text "0" turns extending off: "1" or an empty element turns
                    // it on, while a missing element keeps the default false.
                    sub.extend = text != QLatin1String("0");
                } else {
                    reader.skipCurrentElement();
                }
            }
            // A code whose "extend" is missing still ends with its element and takes nothing
            // of the codes after it.
            type.subtypes.append(sub);
        } else {
            reader.skipCurrentElement();
        }
    }
    // insert replaces an earlier type of the same token as a whole; the codes of the two are not
    // merged.
    m_catalogue.insert(type.token, type);
}

void EN135082Structur::readCatalogOptions(QXmlStreamReader &reader, QMap<QString, NormCatalogOption> &options)
{
    while (reader.readNextStartElement()) {
        if (!isNamed(reader, "sub")) {
            reader.skipCurrentElement();
            continue;
        }
        NormCatalogOption option;
        // Counts every child, skipped ones included, so whatever stands first or second is read as
        // token or text even if it is named "char2".
        int child = 0;
        // The first two children are the token and the text, whatever their names.
        while (reader.readNextStartElement()) {
            if (child == 0) {
                readTextElement(reader, option.token);
            } else if (child == 1) {
                readTextElement(reader, option.text);
            } else if (isNamed(reader, "char2")) {
                QString text;
                readTextElement(reader, text);
                // Splitting, trimming and removing blanks in turn: "A, ,B" splits to "A", " ",
                // "B", trims to "A", "", "B" and ends as "A", "B".
                option.allowedCharacter2 = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
                for (QString &token : option.allowedCharacter2)
                    token = token.trimmed();
                option.allowedCharacter2.removeAll(QString());
            } else if (isNamed(reader, "quant1")) {
                readTextElement(reader, option.quant1);
            } else if (isNamed(reader, "quant2")) {
                readTextElement(reader, option.quant2);
            } else if (isNamed(reader, "position")) {
                readIntElement(reader, option.position);
            } else {
                reader.skipCurrentElement();
            }
            ++child;
        }
        // Keyed by token, so a repeated token keeps the last option; the map also orders options
        // by token, the order the lists below show.
        options.insert(option.token, option);
    }
}

void EN135082Structur::readCatalogQuantities(QXmlStreamReader &reader, QMap<QString, NormCatalogQuantity> &quantities)
{
    while (reader.readNextStartElement()) {
        if (!isNamed(reader, "sub")) {
            reader.skipCurrentElement();
            continue;
        }
        NormCatalogQuantity quantity;
        int child = 0;
        // Token, unit and text, in this order.
        while (reader.readNextStartElement()) {
            // The position picks the field and names are ignored: first child token, second unit,
            // third text, any further child skipped.
            QString *target = child == 0 ? &quantity.token : child == 1 ? &quantity.name : child == 2 ? &quantity.text : nullptr;
            if (target)
                readTextElement(reader, *target);
            else
                reader.skipCurrentElement();
            ++child;
        }
        // As with options, a repeated token keeps the last quantity.
        quantities.insert(quantity.token, quantity);
    }
}

// --- queries

const NormCatalogSubtype *EN135082Structur::subtype(const QString &code, int index) const
{
    // The type is the code's first two characters: code "BAB" looks in type "BA".
    const auto type = m_catalogue.constFind(code.left(2));
    // A negative or too large index returns null before at() could be reached with it.
    if (type == m_catalogue.constEnd() || index < 0 || index >= type->subtypes.size())
        return nullptr;
    const NormCatalogSubtype &sub = type->subtypes.at(index);
    // An index kept from another code must not answer for this one.
    return sub.token == code ? &sub : nullptr;
}

bool EN135082Structur::findSubtype(const QString &code, int &index) const
{
    const auto type = m_catalogue.constFind(code.left(2));
    if (type == m_catalogue.constEnd())
        return false;
    // Searched in file order, so the first code with this token wins.
    for (int i = 0; i < type->subtypes.size(); ++i) {
        if (type->subtypes.at(i).token == code) {
            index = i;
            // The index is stored even when the code has no characterisation-1 options and false
            // is returned, so later queries still find the code.
            return !type->subtypes.at(i).character1.isEmpty();
        }
    }
    return false;
}

QStringList EN135082Structur::character1List(const QString &code, int index) const
{
    QStringList result;
    if (const NormCatalogSubtype *sub = subtype(code, index)) {
        for (const NormCatalogOption &option : sub->character1)
            result << optionEntry(option);
    }
    return result;
}

QStringList EN135082Structur::character1Tokens(const QString &code, int index) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    // keys() gives the tokens in ascending order, the same order as character1List's entries.
    return sub ? sub->character1.keys() : QStringList();
}

QString EN135082Structur::entryText(const QString &entry)
{
    // Skips the dash and the space after it: "A - Riss" has its first dash at 2 and gives "Riss";
    // text without a dash gives an empty string.
    const int dash = entry.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : entry.mid(dash + 2);
}

QString EN135082Structur::character1Token(const QString &code, int index, const QString &entry) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub || !entry.contains(QLatin1Char('-')))
        return QString();
    const QString text = entryText(entry);
    // Matched by text, not by the leading token; two options with the same text give the one with
    // the lower token.
    for (const NormCatalogOption &option : sub->character1) {
        if (option.text == text)
            return option.token;
    }
    return QString();
}

bool EN135082Structur::hasCharacter2(const QString &code, int index, const QString &token) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub)
        return false;
    const auto option = sub->character1.constFind(token);
    // An unknown token counts as having no characterisation 2.
    return option != sub->character1.constEnd() && !option->allowedCharacter2.isEmpty();
}

QStringList EN135082Structur::character2List(const QString &code, int index, const QString &token) const
{
    QStringList result;
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub)
        return result;
    const auto first = sub->character1.constFind(token);
    if (first == sub->character1.constEnd())
        return result;
    // Walks character2 in token order and keeps the allowed ones, so the result follows the map's
    // order, not the order of allowedCharacter2.
    for (const NormCatalogOption &option : sub->character2) {
        if (first->allowedCharacter2.contains(option.token))
            result << optionEntry(option);
    }
    return result;
}

QStringList EN135082Structur::character2Tokens(const QString &code, int index, const QString &token) const
{
    QStringList result;
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub)
        return result;
    const auto first = sub->character1.constFind(token);
    if (first == sub->character1.constEnd())
        return result;
    for (const NormCatalogOption &option : sub->character2) {
        if (first->allowedCharacter2.contains(option.token))
            result << option.token;
    }
    return result;
}

QString EN135082Structur::character2Token(const QString &code, int index, const QString &entry) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub || !entry.contains(QLatin1Char('-')))
        return QString();
    const QString text = entryText(entry);
    // Not limited to what the characterisation-1 option allows: any characterisation-2 text of the
    // code matches.
    for (const NormCatalogOption &option : sub->character2) {
        if (option.text == text)
            return option.token;
    }
    return QString();
}

int EN135082Structur::positionKind(const QString &code, int index, const QString &token) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub)
        return 0;
    const auto option = sub->character1.constFind(token);
    // An option's own position overrides the code's: option 2 with code 1 gives 2, option -1 gives
    // 1. An unknown code gives 0.
    if (option != sub->character1.constEnd() && option->position > -1)
        return option->position;
    return sub->position;
}

QString EN135082Structur::quantityToken(const NormCatalogSubtype &sub, const QString &character1,
                                        const QString &character2, bool first)
{
    // "-" is the catalogue's mark for no quantity, also the default of quant1 and quant2.
    const QString none = QStringLiteral("-");
    const auto option1 = sub.character1.constFind(character1);
    if (option1 == sub.character1.constEnd())
        return none;
    const QString &token1 = first ? option1->quant1 : option1->quant2;
    // A characterisation-1 option that names a quantity decides alone; characterisation 2 is not
    // looked at.
    if (token1 != none)
        return token1;
    // A characterisation 2 that characterisation 1 does not allow asks nothing.
    if (!option1->allowedCharacter2.contains(character2))
        return none;
    const auto option2 = sub.character2.constFind(character2);
    if (option2 == sub.character2.constEnd())
        return none;
    return first ? option2->quant1 : option2->quant2;
}

bool EN135082Structur::hasQuantity(const QString &code, int index, const QString &character1,
                                   const QString &character2, bool first) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub)
        return false;
    // Such a code asks for a quantity whenever its list has entries, whatever tokens are passed.
    if (sub->character1.isEmpty())
        return !(first ? sub->quantify1 : sub->quantify2).isEmpty();
    return quantityToken(*sub, character1, character2, first) != QLatin1String("-");
}

QString EN135082Structur::quantityUnit(const QString &code, int index, const QString &character1,
                                       const QString &character2, bool first) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    if (!sub)
        return QString();
    const QMap<QString, NormCatalogQuantity> &quantities = first ? sub->quantify1 : sub->quantify2;
    if (sub->character1.isEmpty())
        return quantities.value(QStringLiteral("A")).name;
    // A "-" token or one missing from the list likewise gives an empty unit.
    return quantities.value(quantityToken(*sub, character1, character2, first)).name;
}

bool EN135082Structur::hasQuantity1(const QString &code, int index, const QString &character1,
                                    const QString &character2) const
{
    return hasQuantity(code, index, character1, character2, true);
}

bool EN135082Structur::hasQuantity2(const QString &code, int index, const QString &character1,
                                    const QString &character2) const
{
    return hasQuantity(code, index, character1, character2, false);
}

QString EN135082Structur::quantity1Unit(const QString &code, int index, const QString &character1,
                                        const QString &character2) const
{
    return quantityUnit(code, index, character1, character2, true);
}

QString EN135082Structur::quantity2Unit(const QString &code, int index, const QString &character1,
                                        const QString &character2) const
{
    return quantityUnit(code, index, character1, character2, false);
}

bool EN135082Structur::isExtendable(const QString &code, int index) const
{
    const NormCatalogSubtype *sub = subtype(code, index);
    return sub && sub->extend;
}

QString EN135082Structur::characterText(const QString &code, const QString &character1, const QString &character2) const
{
    // Searches the type by token instead of using a stored index, so it needs no call to
    // findSubtype first.
    const auto type = m_catalogue.constFind(code.left(2));
    if (type == m_catalogue.constEnd())
        return QString();
    for (const NormCatalogSubtype &sub : type->subtypes) {
        if (sub.token != code)
            continue;
        QString text = sub.text;
        const auto shown = [](const QString &token) {
            return !token.isEmpty() && token != QLatin1String("Y") && token != QLatin1String("-");
        };
        if (shown(character1))
            text += QStringLiteral(", ") + sub.character1.value(character1).text;
        if (shown(character2))
            text += QStringLiteral(", ") + sub.character2.value(character2).text;
        return text;
    }
    // The type exists but holds no code with this token.
    return QString();
}
