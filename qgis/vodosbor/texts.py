"""The plugin's texts in Russian, in one place, as the tool keeps its own."""

PROVIDER_NAME = "Водосбор"
CENTRES_NAME = "Центры водосборов"
CENTRES_GROUP = "Центры водосборов"
SCRIPT_NAME = "Скрипт для программы построения сеток"
SCRIPT_GROUP = "Программа построения сеток"

CENTRES_HELP = (
    "<p>Находит центр каждого водосбора слоя многоугольников программой "
    "vodosbor-cli (команда batch): центр по узлам сетки 100 столбцов, точный "
    "центр тяжести площади и точку, заведомо лежащую внутри водосбора "
    "(полюс недоступности).</p>"
    "<p><b>Слой водосборов</b> — любой слой многоугольников; «Только выбранные "
    "объекты» считает лишь выделенные. Дыры и несколько частей учитываются.</p>"
    "<p><b>В равновеликой проекции</b> — считать в метрах: каждый водосбор "
    "переводится в равновеликую азимутальную проекцию Ламберта с центром в "
    "середине его охвата, на эллипсоиде системы координат слоя. Без этого "
    "слой в градусах считается в градусах.</p>"
    "<p><b>Потоков</b> — сколько водосборов считать одновременно.</p>"
    "<p><b>Долгота и широта</b> — добавить столбцы grid_lon, grid_lat, "
    "centroid_lon, centroid_lat, inside_lon, inside_lat (WGS 84).</p>"
    "<p><b>Центры по узлам сетки</b> — слой точек с центрами и всеми "
    "столбцами таблицы: name (номер объекта), grid_x, grid_y, centroid_x, "
    "centroid_y, inside_x, inside_y, inside_distance, kept, blanked, area, "
    "grid_centre_inside, message, затем атрибуты слоя. Необязательные слои — "
    "центры тяжести площади и точки внутри. Водосбор, который не удалось "
    "посчитать, — объект без геометрии, в message сказано почему.</p>"
)

SCRIPT_HELP = (
    "<p>Для одного выбранного водосбора пишет в папку три файла для "
    "программы построения сеток: контур ИМЯ.bln, файл углов ИМЯ.dat и "
    "скрипт ИМЯ.bas (команда vodosbor-cli script). Скрипт строит сетку "
    "100 столбцов по охвату контура и бланкует её контуром в ИМЯ_p.dat.</p>"
    "<p>Имя и папка должны записываться в кодировке Windows-1251: её "
    "читает программа построения сеток.</p>"
)

# Parameters.
INPUT = "Слой водосборов"
EQUAL_AREA = "В равновеликой проекции (в метрах)"
JOBS = "Потоков"
LONLAT = "Долгота и широта (WGS 84)"
GRID_OUTPUT = "Центры по узлам сетки"
CENTROID_OUTPUT = "Центры тяжести площади"
INSIDE_OUTPUT = "Точки внутри водосборов"
FEATURE = "Водосбор (берётся выбранный объект, иначе первый)"
FOLDER = "Папка"
NAME = "Имя файлов"

SETTING_PROGRAM = "Путь к программе vodosbor-cli"

# The tool's own row message for a layer in degrees names its command-line
# key; in the dialog the same choice is the equal-area parameter.
TOOL_DEGREES_MESSAGE = (
    "координаты географические: центр, площадь и расстояние посчитаны в градусах "
    "(в метрах — с ключом --equal-area)")
DEGREES_MESSAGE = (
    "координаты географические: центр, площадь и расстояние посчитаны в градусах "
    "(в метрах — с параметром «В равновеликой проекции»)")
# The GDAL path's words for a layer without a coordinate system.
NO_SYSTEM_MESSAGE = (
    "у слоя нет системы координат: центр, площадь и расстояние посчитаны в его "
    "собственных единицах")


def no_system_for_equal_area(layer):
    return ("У слоя {} нет системы координат: в равновеликой проекции его не "
            "перевести в метры".format(layer))


def no_system_for_lonlat(layer):
    return ("У слоя {} нет системы координат: его точки не перевести в долготу и "
            "широту".format(layer))


ROW_MISSING = "строки этого объекта нет в таблице программы vodosbor-cli"

PROJECTION_FAILED = "не удалось перевести координаты в проекцию равных площадей"
LONLAT_FAILED = "не удалось перевести точки в долготу и широту"


def too_many_projected_points(limit):
    return ("объект слишком велик для проекции равных площадей: чтобы его рёбра "
            "легли в ней верно, нужно больше {} точек".format(limit))


def program_not_found(setting_path):
    text = ("Не найдена программа vodosbor-cli: её нет ни в папке модуля, ни в PATH. "
            "Установите пакет vodosbor или укажите путь к программе в настройках "
            "обработки (Обработка → Параметры → Провайдеры → Водосбор)")
    if setting_path:
        text += "; указанного там файла {} нет".format(setting_path)
    return text


def program_failed(status, detail):
    text = "Программа vodosbor-cli завершилась с кодом {}".format(status)
    return text + (": " + detail if detail else "")


def program_not_started(program, error):
    return "Не удалось запустить программу {}: {}".format(program, error)


def table_unreadable(detail):
    return "Не удалось прочитать таблицу программы vodosbor-cli: {}".format(detail)


def rows_failed(failed, total):
    return "Не посчитано водосборов: {} из {} (причина — в столбце message)".format(failed, total)


CANCELED = "Расчёт прерван"
NO_FEATURE = "В слое нет ни одного объекта"
NAME_EMPTY = "Имя файлов не задано"


def name_not_in_1251(what, text):
    return ("{} «{}» не записать в кодировке Windows-1251, которую читает программа "
            "построения сеток: оставьте только русские и латинские буквы, цифры и знаки".format(
                what, text))


def several_selected(count):
    return "Выбрано водосборов: {}; скрипт пишется для одного — берётся первый".format(count)


def script_written(folder, name):
    return "Записаны {0}{1}.bln, {0}{1}.dat и {0}{1}.bas".format(folder, name)


SCRIPT_NO_OUTLINE = "У водосбора нет контура"
SCRIPT_HOLES_LEFT_OUT = ("Дыры водосбора в файл контура не попали: программа построения "
                         "сеток бланкует по внешнему контуру")


def script_several_parts(parts):
    return ("Водосбор из {} частей: файл контура для программы построения сеток — это один "
            "контур".format(parts))
