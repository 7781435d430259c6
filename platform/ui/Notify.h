// Whether setting a control's value from code raises its change event.
#pragma once

enum class Notify { No, Yes };
