/*
 * Holds the two lists of switches, folds each delivery into them, and answers whether a switch is
 * on from the first row with its id.
 */
#include "app/data/FunctionDao.h"

namespace {

// Matches by functionLId for sub-switches too, erasing the old rows before appending the new, so
// the rows of one main switch come from a single delivery.
template <class T>
void Merge(Rows<T>& held, const Json& list) {
    // Read whole before anything is erased: a list that throws leaves the held rows as they were.
    Rows<T> delivered = ReadRows<T>(list);
    std::erase_if(held, [&](const Row<T>& row) {
        return FirstRowWith<T>(delivered, &T::functionLId, row->functionLId) != nullptr;
    });
    held.insert(held.end(), delivered.begin(), delivered.end());
}

}  // namespace

void MFunctionLDto::Read(const Json& row) {
    row.Optional("m_function_l_id", functionLId);
    row.Optional("enable_flag", enableFlag);
}

void MFunctionSDto::Read(const Json& row) {
    MFunctionLDto::Read(row);
    row.Optional("m_function_s_id", functionSId);
}

void FunctionDao::SetFunctionLData(const Json& list) {
    Merge(functionLDtoList_, list);
}

void FunctionDao::SetFunctionSData(const Json& list) {
    Merge(functionSDtoList_, list);
}

bool FunctionDao::GetFunctionLDto(int functionLId) const {
    Row<MFunctionLDto> row = FirstRowWith(functionLDtoList_, &MFunctionLDto::functionLId, functionLId);
    return row && row->enableFlag;
}

bool FunctionDao::GetFunctionSDto(int functionSId) const {
    Row<MFunctionSDto> row = FirstRowWith(functionSDtoList_, &MFunctionSDto::functionSId, functionSId);
    return row && row->enableFlag;
}
