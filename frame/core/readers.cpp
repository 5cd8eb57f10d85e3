#include "frame/core/readers.h"
#include "platform/basic/regional.h"

#include <cmath>
#include <limits>

namespace frame {

using platform::Regional;
using platform::dao::FieldType;
using platform::dao::Value;

namespace {

// The field's value read in place, or nullptr when it cannot be read.
const Value* read(const platform::dao::Recordset& rs, const std::string& campo, FieldType* type = nullptr)
{
    try {
        return rs.field(campo, type);
    } catch (const std::exception&) {
        return nullptr;
    }
}

float toSingle(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return 0.0f;
    return static_cast<float>(v);
}

} // namespace

std::string leggiCampoTesto(const platform::dao::Recordset& rs, const std::string& campo)
{
    FieldType type = FieldType::Text;
    const Value* p = read(rs, campo, &type);
    if (!p || p->isNull())
        return {};
    const Value& v = *p;
    if (v.isText())
        return v.text();
    if (type == FieldType::Boolean)
        return v.toDouble() != 0 ? "True" : "False";
    if (v.isInteger())
        return std::to_string(v.integer());
    if (type == FieldType::Single)
        return Regional::current().text(static_cast<float>(v.real()));
    return Regional::current().text(v.real());
}

float leggiCampoNumero(const platform::dao::Recordset& rs, const std::string& campo)
{
    const Value* p = read(rs, campo);
    if (!p || p->isNull())
        return 0.0f;
    const Value& v = *p;
    if (v.isText())
        return toSingle(Regional::current().parse(v.text()).value_or(0.0));
    return toSingle(v.toDouble());
}

double numeroDaTesto(const std::string& testo, double vuoto) { return Regional::current().parse(testo).value_or(vuoto); }

float valoreControllo(const platform::ValueControl& ctl)
{
    try {
        return toSingle(Regional::current().parse(ctl.valueText()).value_or(0.0));
    } catch (const std::exception&) {
        return 0.0f;
    }
}

std::optional<float> valoreDigitato(const platform::ValueControl& ctl)
{
    const auto v = Regional::current().parseTyped(ctl.valueText());
    if (!v)
        return std::nullopt;
    return toSingle(*v);
}

bool esisteCampoRecordset(const platform::dao::Recordset& rs, const std::string& nome)
{
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (rs.fieldName(i) == nome)
            return true;
    return false;
}

} // namespace frame
