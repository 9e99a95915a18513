control for   # overall descr 
* Building
building cntl fn model  # bld descr
   2  # No. of functions
* Control Function    #  1
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    1 # No. day types
# [free floating] ++++++ Day Type: 1 +++++
    1  365  # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
#    >>>>Day Type: 1 - Period: 1<<<<
    0     2  0.000  # ctl type, law (free floating), start @
0  # No. of data items
# END  Control Function   # 1
* Control Function    #  2
# senses dry bulb temperature in 
    1    0    0    0    0  # sensor data
# actuates the air point in zone. 
    1    0    0    0  # actuator data
    1 # No. day types
# [zone - plant link] ++++++ Day Type: 1 +++++
    1  365  # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
#    >>>>Day Type: 1 - Period: 1<<<<
    0     6  0.000  # ctl type, law (flux zone/plant), start @
7  # No. of data items
6.000 2.000 1.000 99000.000 99000.000 5.000 1.000   #  MaxHtgCap/MinHtgCap/MaxClCap/MinClCap/HtgStPt/ClStPt/
# END  Control Function   # 2
# Function:Zone links
2 
