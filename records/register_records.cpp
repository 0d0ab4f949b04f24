#include "records/register_records.h"

namespace pellorim {

void registerRecordsScenes(App& app) { (void)app; }

}  // namespace pellorim
