// Stage: props handed over, used, combined and removed. Not part of this
// build yet: each operation says so in the log and does nothing.

#include "stage/Stage.h"

void Stage::getPropNotification(engine::Ref* /*object*/)
{
    reportNotBuilt("getPropNotification");
}

void Stage::useProp(Prop* /*prop*/, bool /*force*/)
{
    reportNotBuilt("useProp");
}

void Stage::useProp(const std::string& /*id*/, bool /*force*/)
{
    reportNotBuilt("useProp");
}

void Stage::usePropNotification(engine::Ref* /*object*/)
{
    reportNotBuilt("usePropNotification");
}

void Stage::erasePropWithoutAnyEffect(const std::string& /*id*/)
{
    reportNotBuilt("erasePropWithoutAnyEffect");
}

bool Stage::isPropActiveToProp()
{
    reportNotBuilt("isPropActiveToProp");
    return false;
}
