control for   # overall descr 
* Building
building cntl fn model  # bld descr
   1  # No. of functions
* Control Function    #  1
# 'senses temp at surface floor  in main
    1    2    0    0    0  # sensor data
# actuates within surface wall_S in zone. main
    1    3    1    0  # actuator data
    1 # No. day types
# [] ++++++ Day Type: 1 +++++
    1  365  # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
#    >>>>Day Type: 1 - Period: 1<<<<
    0     1  0.000  # ctl type, law (basic control), start @
7  # No. of data items
5000.000 0.000 0.000 0.000 21.000 100.000 0.000   #  MaxHtgCap/MinHtgCap/MaxClCap/MinClCap/HtgStPt/ClStPt/
# END  Control Function   # 1
# Function:Zone links
0 
